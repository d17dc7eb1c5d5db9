# Applies the project's warning set to a target.
function(tessaly_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wno-sign-conversion
        # Designated initializers leave the other members at their defaults on purpose.
        -Wno-missing-field-initializers)
    if(TESSALY_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
