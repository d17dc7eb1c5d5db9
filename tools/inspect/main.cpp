// tessaly-inspect: reads a captured browser window the way the assistant reads the game and
// prints what it found as JSON.
//
//   tessaly-inspect frame.bmp [reference.bmp [reference2.bmp]]
//
// The reference pictures are crops of the play area (631 x 536) taken before the pieces were
// moved; with them the pieces and the open cells of the board are read too. The JSON is printed
// whether or not the game was found; the exit status is 0 when it was, 3 when not, 1 for a file
// that cannot be read and 2 for a wrong command line.

#include <iostream>
#include <optional>
#include <string>

#include "base/bmp_file.h"
#include "tools/inspect/inspection.h"

namespace {

std::optional<tessaly::Image> Load(const char* path) {
    std::string error;
    std::optional<tessaly::Image> image = tessaly::ReadBmpFile(path, &error);
    if (!image) {
        std::cerr << "tessaly-inspect: " << path << ": " << error << '\n';
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: tessaly-inspect frame.bmp [reference.bmp [reference2.bmp]]\n";
        return 2;
    }
    std::optional<tessaly::Image> images[3];
    for (int i = 1; i < argc; ++i) {
        images[i - 1] = Load(argv[i]);
        if (!images[i - 1]) {
            return 1;
        }
    }
    const tessaly::InspectionReport report = tessaly::InspectCapture(
        *images[0], images[1].value_or(tessaly::Image()), images[2].value_or(tessaly::Image()));
    std::cout << tessaly::ToJson(report);
    return report.scanTicks > 0 ? 0 : 3;
}
