# GoogleTest's header and the standard library headers most test sources include take most of a
# test source's compile time; parsed once per test program instead of once per source, they save
# about a second of CPU per source in every build that compiles the tests (the CI build, both
# sanitizer builds and the Windows build). Only headers from outside the project: a precompiled
# project header would rebuild every test whenever it changes.
# GCC 12 warns wrongly (array-bounds) about a temporary string joined to a literal,
# `std::string(a) + "b"`, once the string header comes from a precompiled header rather than
# as a system header; the tests build such paths and texts another way.
function(tessaly_test_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE
        <gtest/gtest.h> <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream>
        <functional> <map> <memory> <optional> <span> <sstream> <string> <string_view> <thread>
        <vector>)
endfunction()
