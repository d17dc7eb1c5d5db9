// tessaly-icon-export: writes the program icon (128) as PNG files at 16, 32 and 48 pixels,
// named tessaly-<size>.png in the given folder, for the desktop's icon theme at install time.

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <string>

#include "res/program_resources.h"
#include "ui/wx/wx_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly-icon-export folder\n");
        return 2;
    }
    wxInitializer wx;
    wxImage::AddHandler(new wxPNGHandler);
    for (const int size : {16, 32, 48}) {
        const tessaly::Image* icon = tessaly::ProgramIcon(128, size);
        const std::string path = std::string(argv[1]) + "/tessaly-" + std::to_string(size) + ".png";
        if (icon == nullptr || !tessaly::ToWxImage(*icon).SaveFile(path, wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "tessaly-icon-export: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
