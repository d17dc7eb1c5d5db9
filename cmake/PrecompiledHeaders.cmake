# GoogleTest's header and the standard library headers most test sources include take most of a
# test source's compile time; parsed once per test program instead of once per source, they save
# about a second of CPU per source in every build that compiles the tests (the CI build, both
# sanitizer builds and the Windows build). Only headers from outside the project: a precompiled
# project header would rebuild every test whenever it changes.
function(tessaly_test_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE
        <gtest/gtest.h> <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream>
        <functional> <map> <memory> <optional> <span> <sstream> <string> <string_view> <thread>
        <vector>)
    # GCC 12 loses the standard library's system-header status for the object-size warnings
    # it makes after inlining once the library comes from a precompiled header, and then
    # reports library code wrongly (`std::string(a) + "b"` "forming offset out of bounds").
    # The tests leave these warnings out; the program's own code keeps them, and the address
    # sanitizer stage checks the tests' memory accesses at run time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
            -Wno-stringop-overread -Wno-restrict)
    endif()
endfunction()
