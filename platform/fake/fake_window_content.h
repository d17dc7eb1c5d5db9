#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/desktop.h"

namespace tessaly {

enum class FakeMouseAction { Move, LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp };

// What a window of the fake desktop shows and how it reacts to the input it receives. A window
// without content is transparent, so whatever the test painted on the screen shows through.
class FakeWindowContent {
  public:
    virtual ~FakeWindowContent() = default;

    // Draws the window in its own coordinates. The picture is the size of the window rectangle
    // and holds what lies beneath the window, so a content may leave parts of it untouched.
    virtual void Paint(Image& window) const = 0;
    // A mouse event at a point in this window's own coordinates.
    virtual void OnMouse(FakeMouseAction /*action*/, Point /*windowPoint*/) {}
    virtual void OnKey(const KeyInput& /*key*/) {}
    // A number that grows whenever what Paint draws changes, so the desktop can tell an
    // unchanged window without painting it; nothing when the content cannot say.
    virtual std::optional<std::uint64_t> Revision() const { return std::nullopt; }
};

// A still picture drawn at the window's top-left corner on a plain background.
class PictureContent : public FakeWindowContent {
  public:
    explicit PictureContent(Image picture, Color background = 0xF0F0F0)
        : picture_(std::move(picture)), background_(background) {}

    void Paint(Image& window) const override;
    std::optional<std::uint64_t> Revision() const override { return revision_; }
    void SetPicture(Image picture) {
        picture_ = std::move(picture);
        ++revision_;
    }
    const Image& picture() const { return picture_; }

  private:
    Image picture_;
    Color background_;
    std::uint64_t revision_ = 0;
};

}  // namespace tessaly
