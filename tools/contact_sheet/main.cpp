// tessaly-contact-sheet [outdir]: writes every picture of the contact sheet list as
// <outdir>/<name>.png and all of them together, enlarged three times with their names, as
// <outdir>/contact_sheet.png, and every practice game screen as <outdir>/screen_<name>.png.
// Without an argument it writes into the build tree.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "contact_sheet.h"
#include "paint/png_file.h"
#include "sheet_pictures.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: tessaly-contact-sheet [outdir]\n";
        return 2;
    }
    const std::filesystem::path outdir = argc == 2 ? argv[1] : TESSALY_CONTACT_SHEET_DIR;
    std::error_code error;
    std::filesystem::create_directories(outdir, error);
    if (error) {
        std::cerr << "cannot create " << outdir << ": " << error.message() << "\n";
        return 1;
    }
    const std::vector<tessaly::NamedPicture> pictures = tessaly::ContactSheetPictures();
    for (const tessaly::NamedPicture& picture : pictures) {
        if (!tessaly::WritePngFile(outdir / (picture.name + ".png"), picture.image)) {
            std::cerr << "cannot write " << picture.name << ".png\n";
            return 1;
        }
    }
    const tessaly::Image sheet = tessaly::MakeContactSheet(pictures, 3, 2400);
    if (!tessaly::WritePngFile(outdir / "contact_sheet.png", sheet)) {
        std::cerr << "cannot write contact_sheet.png\n";
        return 1;
    }
    const std::vector<tessaly::NamedPicture> screens = tessaly::PracticeScreenPictures();
    for (const tessaly::NamedPicture& screen : screens) {
        if (!tessaly::WritePngFile(outdir / (screen.name + ".png"), screen.image)) {
            std::cerr << "cannot write " << screen.name << ".png\n";
            return 1;
        }
    }
    std::cout << pictures.size() << " pictures, " << screens.size()
              << " practice screens and contact_sheet.png written to " << outdir << "\n";
    return 0;
}
