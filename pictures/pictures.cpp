/*
 * Collects every embedded picture by having each family function append to one shared vector, then
 * sorts the whole list by name. The final order therefore depends only on the names, not on the
 * order of the Add calls.
 */
#include "pictures/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tessaly {
namespace {

// Bitmaps by numeric id first, then the icons by name.
bool ComesBefore(const NamedPicture& a, const NamedPicture& b) {
    const bool aNumeric = std::isdigit(static_cast<unsigned char>(a.name[0])) != 0;
    const bool bNumeric = std::isdigit(static_cast<unsigned char>(b.name[0])) != 0;
    if (aNumeric != bNumeric) {
        return aNumeric;
    }
    if (aNumeric) {
        // Numeric ids compare by value, not as text: "20" comes before "157", which a string
        // comparison would reverse.
        return std::atoi(a.name.c_str()) < std::atoi(b.name.c_str());
    }
    return a.name < b.name;
}

}  // namespace

std::vector<NamedPicture> DrawAllPictures() {
    std::vector<NamedPicture> pictures;
    AddSkinPictures(pictures);
    AddButtonFacePictures(pictures);
    AddAnchorPictures(pictures);
    AddToolbarPictures(pictures);
    AddBarPictures(pictures);
    AddLetteringPictures(pictures);
    AddProgramIconPictures(pictures);
    std::sort(pictures.begin(), pictures.end(), ComesBefore);
    return pictures;
}

}  // namespace tessaly
