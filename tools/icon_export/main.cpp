// tessaly-icon-export: writes the program icon as PNG files at the sizes of a desktop's icon
// theme, named tessaly-<size>.png in the given folder, for the install.

#include <cstdio>
#include <filesystem>
#include <string>

#include "paint/png_file.h"
#include "pictures/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly-icon-export folder\n");
        return 2;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::filesystem::path path =
            std::filesystem::path(argv[1]) / ("tessaly-" + std::to_string(size) + ".png");
        if (!tessaly::WritePngFile(path, tessaly::DrawProgramIcon(size))) {
            std::fprintf(stderr, "tessaly-icon-export: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
