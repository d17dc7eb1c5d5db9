// tessaly-make-pictures <outdir>: writes every picture of the program's resources as an
// uncompressed 24-bit bottom-up BMP file, <outdir>/<name>.bmp. The files under res/ are made
// with it; the resource tests check that they still match.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/bmp_file.h"
#include "pictures/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tessaly-make-pictures <outdir>\n";
        return 2;
    }
    const std::filesystem::path outdir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outdir, error);
    if (error) {
        std::cerr << "cannot create " << outdir << ": " << error.message() << "\n";
        return 1;
    }
    int written = 0;
    for (const tessaly::NamedPicture& picture : tessaly::DrawAllPictures()) {
        const std::filesystem::path file = outdir / (picture.name + ".bmp");
        if (!tessaly::WriteBmpFile(file, picture.image, tessaly::BmpRowOrder::BottomUp)) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << written << " pictures written to " << outdir << "\n";
    return 0;
}
