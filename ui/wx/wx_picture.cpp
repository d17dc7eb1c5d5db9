#include "ui/wx/wx_picture.h"

#include "res/program_resources.h"

namespace tessaly {

wxImage ToWxImage(const Image& picture) {
    if (picture.empty()) {
        return {};
    }
    wxImage image(picture.width(), picture.height(), false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* in = picture.row(y);
        for (int x = 0; x < picture.width(); ++x, in += Image::kBytesPerPixel, out += 3) {
            // Captured rows are blue, green, red; wxImage wants red, green, blue.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}

wxBitmap ToWxBitmap(const Image& picture) {
    if (picture.empty()) {
        return wxNullBitmap;
    }
    return wxBitmap(ToWxImage(picture));
}

namespace {

// User-interface thread only, as every window.
const ResourceRegistry* resourcePictures = nullptr;

}  // namespace

wxBitmap ResourceBitmap(int id) {
    const ResourceRegistry& pictures =
        resourcePictures != nullptr ? *resourcePictures : ProgramResources();
    return ToWxBitmap(pictures.Find(id));
}

void UseResourcePictures(const ResourceRegistry& pictures) {
    resourcePictures = &pictures;
}

}  // namespace tessaly
