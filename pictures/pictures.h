#pragma once

#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly {

// One picture of the program's resources. Bitmap resources are named by their numeric id
// ("157"); program icons by id and size ("icon_128_32").
struct NamedPicture {
    std::string name;
    Image image;
};

// Every picture the program embeds, in a fixed order; the same bytes on every run and platform.
std::vector<NamedPicture> DrawAllPictures();

// The families DrawAllPictures is made of; each appends its pictures.
void AddAnchorPictures(std::vector<NamedPicture>& out);       // balls, corners, knob, home icon
void AddToolbarPictures(std::vector<NamedPicture>& out);      // tool icons, thumbnail, cup, arrow
void AddBarPictures(std::vector<NamedPicture>& out);          // bars cut from buttons and strips
void AddLetteringPictures(std::vector<NamedPicture>& out);    // words cut from labels and buttons
void AddSkinPictures(std::vector<NamedPicture>& out);         // skin 156, pointer 158, 165
void AddButtonFacePictures(std::vector<NamedPicture>& out);   // faces 138 to 164
void AddProgramIconPictures(std::vector<NamedPicture>& out);  // icons 128, 133, 134

// The program icon (128) drawn at any side from 16 pixels up; the program embeds it at 16, 32
// and 48, a desktop's icon theme wants it up to 256.
Image DrawProgramIcon(int size);

}  // namespace tessaly
