# GoogleTest for a cross build: the distribution's packages hold it for the build machine only,
# so it is compiled from its sources (/usr/src/googletest, Debian googletest) with the same
# toolchain, once, into the build folder; later configurations find the install and reuse it.
# Sets GTest_DIR for find_package(GTest).

set(TESSALY_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources to build for the target (Debian: googletest)")

function(tessaly_cross_googletest)
    set(build_dir ${PROJECT_BINARY_DIR}/googletest/build)
    set(install_dir ${PROJECT_BINARY_DIR}/googletest/install)
    set(config_file ${install_dir}/lib/cmake/GTest/GTestConfig.cmake)
    if(NOT EXISTS ${config_file})
        if(NOT EXISTS ${TESSALY_GTEST_SOURCE_DIR}/CMakeLists.txt)
            message(FATAL_ERROR "GoogleTest sources not found in ${TESSALY_GTEST_SOURCE_DIR}: "
                "install the googletest package or set TESSALY_GTEST_SOURCE_DIR")
        endif()
        message(STATUS "Building GoogleTest for ${CMAKE_SYSTEM_NAME} into ${install_dir}")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -S ${TESSALY_GTEST_SOURCE_DIR} -B ${build_dir} -G Ninja
                -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
                -DCMAKE_BUILD_TYPE=Release
                -DCMAKE_INSTALL_PREFIX=${install_dir}
                -DBUILD_SHARED_LIBS=OFF
                -Dgtest_disable_pthreads=ON
            RESULT_VARIABLE status)
        if(status EQUAL 0)
            execute_process(COMMAND ${CMAKE_COMMAND} --build ${build_dir} --target install -j 2
                RESULT_VARIABLE status)
        endif()
        if(NOT status EQUAL 0 OR NOT EXISTS ${config_file})
            message(FATAL_ERROR "Building GoogleTest for ${CMAKE_SYSTEM_NAME} failed; see ${build_dir}")
        endif()
    endif()
    set(GTest_DIR ${install_dir}/lib/cmake/GTest CACHE PATH "GoogleTest built for the target" FORCE)
endfunction()

tessaly_cross_googletest()
