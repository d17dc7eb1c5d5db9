#pragma once

#include <memory>
#include <string>

#include "board/board_model.h"
#include "paint/canvas.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"
#include "screen/game_screen.h"
#include "screen/play_mode.h"
#include "screen/slot_rects.h"

namespace tessaly {

// A Chromium window alone on the fake desktop, showing a picture the test composes from the
// program's own templates, and the GameScreen that reads it. Positions are window coordinates,
// which are the picture's coordinates.
class GameScene {
  public:
    static constexpr Rect kWindowRect{60, 40, 60 + 900, 40 + 700};
    static constexpr Color kBackground = 0x707070;

    explicit GameScene(const Rect& windowRect = kWindowRect)
        : content_(std::make_shared<PictureContent>(Image())),
          screen_(desktop_, board_, ProgramResources(), playMode_) {
        browser_ = desktop_.OpenWindow(
            {.title = "Practice", .className = "Chrome_WidgetWin_1", .rect = windowRect});
        desktop_.SetContent(browser_, content_);
        Clear();
    }

    // Starts a new picture of the window's size in the background colour.
    void Clear() {
        const Rect r = *desktop_.GetWindowRect(browser_);
        picture_ = Image(r.right - r.left, r.bottom - r.top, kBackground);
        Show();
    }
    // A template with its centre where the search reports it.
    void Put(int templateId, Point centre) {
        const Image& templ = ProgramResources().Find(templateId);
        Blit(picture_, templ, {centre.x - templ.width() / 2, centre.y - templ.height() / 2});
        Show();
    }
    void Paint(const Rect& area, Color colour) {
        picture_.FillRect(area, colour);
        Show();
    }
    Image& picture() { return picture_; }
    void Show() { content_->SetPicture(picture_); }

    // Ticks of the game-area search until it succeeds, at most `limit`; 0 when it never did.
    int TicksToFind(int limit = 6) {
        for (int tick = 1; tick <= limit; ++tick) {
            if (screen_.FindGameArea()) {
                return tick;
            }
        }
        return 0;
    }

    FakeDesktop& desktop() { return desktop_; }
    WindowHandle browser() const { return browser_; }
    BoardModel& board() { return board_; }
    FixedPlayMode& playMode() { return playMode_; }
    GameScreen& screen() { return screen_; }

  private:
    FakeDesktop desktop_;
    BoardModel board_;
    FixedPlayMode playMode_;
    std::shared_ptr<PictureContent> content_;
    WindowHandle browser_ = kNoWindow;
    Image picture_;
    GameScreen screen_;
};

// The anchors' centres for a wanted origin, the inverse of the search's rule.
constexpr Point BallFor(Point origin) {
    return {origin.x + 28, origin.y - 18};
}
constexpr Point BrassKnobFor(Point origin) {
    return {origin.x - 499, origin.y + 27};
}

constexpr Point At(Point origin, int dx, int dy) {
    return {origin.x + dx, origin.y + dy};
}

// A state string with 'X' at the positions and '.' everywhere else.
inline std::string MarkedAt(std::initializer_list<int> positions) {
    std::string state(kStateSlotCount, kAbsent);
    for (const int position : positions) {
        state[static_cast<std::size_t>(position)] = kPresent;
    }
    return state;
}

}  // namespace tessaly
