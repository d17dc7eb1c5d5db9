// The main window's button faces (90 x 28): wooden plates with light lettering. Mouse-over is
// lighter, pressed darker with the bevel turned in and the caption moved by a pixel, disabled
// grey.
#include <string_view>
#include <vector>

#include "paint/canvas.h"
#include "pictures/game_elements.h"
#include "pictures/pictures.h"
#include "pictures/texture.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

enum class Look { Normal, Hover, Pressed, Disabled };

constexpr Rect kFace{0, 0, 89, 27};

Image Face(std::string_view caption, Look look, int seed) {
    Image image(90, 28);
    const Color wood = look == Look::Hover     ? MakeColor(184, 128, 72)
                       : look == Look::Pressed ? MakeColor(112, 70, 36)
                                               : MakeColor(150, 100, 55);
    if (look == Look::Disabled) {
        FillRect(image, kFace, MakeColor(150, 150, 150));
    } else {
        FillWood(image, kFace, wood, seed);
    }
    const Color base = look == Look::Disabled ? MakeColor(150, 150, 150) : wood;
    FrameRect(image, kFace, ShadeColor(base, -160));
    DrawBevel(image, {1, 1, 88, 26}, ShadeColor(base, 90), ShadeColor(base, -100), 2,
              look == Look::Pressed);
    const Color ink = look == Look::Disabled ? MakeColor(206, 206, 206)
                      : look == Look::Hover  ? MakeColor(255, 252, 236)
                                             : MakeColor(250, 234, 196);
    const int shift = look == Look::Pressed ? 1 : 0;
    DrawCaption(image, {shift, shift, 89 + shift, 27 + shift}, caption, WordStyle(), ink,
                ShadeColor(base, -150));
    return image;
}

struct FaceIds {
    std::string_view caption;
    int normal;  // then mouse over and pressed
    int disabled;
};

}  // namespace

void AddButtonFacePictures(std::vector<NamedPicture>& out) {
    namespace ids = resource_ids;
    const FaceIds faces[] = {{"Collapse", ids::kCollapseFace, ids::kCollapseDisabledFace},
                             {"Expand", ids::kExpandFace, ids::kExpandDisabledFace},
                             {"Play Hint", ids::kPlayHintFace, ids::kPlayHintDisabledFace},
                             {"Show Hint", ids::kShowHintFace, ids::kShowHintDisabledFace},
                             {"AutoPlay", ids::kAutoplayFace, ids::kAutoplayDisabledFace},
                             {"Stop", ids::kStopFace, ids::kStopDisabledFace}};
    for (const FaceIds& face : faces) {
        const int seed = face.normal;
        out.push_back({std::to_string(face.normal), Face(face.caption, Look::Normal, seed)});
        out.push_back(
            {std::to_string(face.normal + ids::kFaceHover), Face(face.caption, Look::Hover, seed)});
        out.push_back({std::to_string(face.normal + ids::kFacePressed),
                       Face(face.caption, Look::Pressed, seed)});
        out.push_back({std::to_string(face.disabled), Face(face.caption, Look::Disabled, seed)});
    }
}

}  // namespace tessaly
