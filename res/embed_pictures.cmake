# Writes a C++ source holding every res/*.bmp file as a byte array, with a table of them by
# name. Run at build time (cmake -P) so the program carries its pictures without any tool
# beyond CMake itself.
#   -DINPUT_DIR=<folder with the .bmp files>  -DOUTPUT=<the .cpp to write>
file(GLOB files "${INPUT_DIR}/*.bmp")
list(SORT files)

set(arrays "")
set(entries "")
foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME_WE)
    string(MAKE_C_IDENTIFIER "kPicture_${name}" identifier)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "const unsigned char ${identifier}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND entries "    {\"${name}\", {${identifier}, sizeof(${identifier})}},\n")
endforeach()

file(WRITE "${OUTPUT}"
"// Made from res/*.bmp by res/embed_pictures.cmake at build time; not for editing.
#include \"res/embedded_pictures.h\"

namespace tessaly {
namespace {

${arrays}const EmbeddedPicture kPictures[] = {
${entries}};

}  // namespace

std::span<const EmbeddedPicture> EmbeddedPictures() { return kPictures; }

}  // namespace tessaly
")
