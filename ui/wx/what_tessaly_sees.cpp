#include "ui/wx/what_tessaly_sees.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <optional>

#include "app/play_cycle.h"
#include "board/state_string.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

constexpr const char* kTitle = "What Tessaly sees";
constexpr int kRefreshPeriod = 500;
// Two lines of text above the frame: the state string alone is wider than the window.
constexpr int kHeader = 36;

class SeesWindow : public wxFrame {
  public:
    SeesWindow(wxWindow* parent, const Assistant& assistant)
        : wxFrame(parent, wxID_ANY, kTitle, wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
          assistant_(assistant),
          timer_(this) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetClientSize(380, 300);
        Bind(wxEVT_PAINT, &SeesWindow::OnPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(false); });
        timer_.Start(kRefreshPeriod);
    }

  private:
    void OnPaint(wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        const GameScreen& screen = assistant_.Screen();
        const Image& frame = screen.CurrentFrame();
        dc.SetTextForeground(*wxWHITE);
        if (frame.empty()) {
            dc.DrawText("No game window captured yet: open the game in Chromium.", 10, 10);
            return;
        }
        const wxSize client = GetClientSize();
        const double scale = std::min({1.0, static_cast<double>(client.x) / frame.width(),
                                       static_cast<double>(client.y - kHeader) / frame.height()});
        wxImage picture = ToWxImage(frame);
        if (scale < 1.0) {
            picture.Rescale(static_cast<int>(frame.width() * scale),
                            static_cast<int>(frame.height() * scale), wxIMAGE_QUALITY_BILINEAR);
        }
        dc.DrawBitmap(wxBitmap(picture), 0, kHeader, false);
        dc.SetUserScale(scale, scale);
        dc.SetDeviceOrigin(0, kHeader);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const std::string& state = screen.StateString();
        const auto& slots = screen.SlotRects();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const bool present = SlotPresent(state, i);
            Outline(dc, slots[i], present ? *wxGREEN : wxColour(150, 150, 150), present ? 2 : 1);
        }
        const BoardModel& board = assistant_.Board();
        for (const Rect& region :
             {board.Regions.TrayRectA, board.Regions.BoardRect, board.Regions.TrayRectC,
              board.Regions.SideRectD, board.Regions.SideRectE}) {
            Outline(dc, region, wxColour(0, 160, 255), 1);
        }
        dc.SetPen(wxPen(*wxYELLOW, 2));
        for (const mainType& piece : board.Pieces) {
            dc.DrawCircle(piece.CenterX, piece.CenterY, 6);
        }
        Marks(dc, board.PickupPoints, *wxCYAN);
        Marks(dc, board.ListPoints, wxColour(255, 0, 255));
        dc.SetUserScale(1, 1);
        dc.SetDeviceOrigin(0, 0);
        dc.SetTextForeground(*wxWHITE);
        wxString header =
            wxString::Format("layout %d  origin %d,%d  pieces %zu", screen.LayoutCode(),
                             screen.GetOrigin().x, screen.GetOrigin().y, board.Pieces.size());
        // The game seen at another scale is not read: the outlines above then mean nothing.
        const std::optional<double> pageScale = screen.PageScale();
        if (pageScale && *pageScale != 1.0) {
            header += "  " + wxString::FromUTF8(status_text::PageScaleText(*pageScale));
        }
        dc.DrawText(header, 4, 2);
        dc.DrawText("state " + wxString::FromUTF8(state), 4, 18);
    }

    static void Outline(wxDC& dc, const Rect& r, const wxColour& colour, int width) {
        if (r.left < 0 || r.right < r.left || r.bottom < r.top) {
            return;
        }
        dc.SetPen(wxPen(colour, width));
        dc.DrawRectangle(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    }

    static void Marks(wxDC& dc, const std::vector<Point>& points, const wxColour& colour) {
        dc.SetPen(wxPen(colour, 2));
        for (const Point p : points) {
            dc.DrawLine(p.x - 6, p.y, p.x + 7, p.y);
            dc.DrawLine(p.x, p.y - 6, p.x, p.y + 7);
        }
    }

    const Assistant& assistant_;
    wxTimer timer_;
};

}  // namespace

void ShowWhatTessalySees(wxWindow* parent, const Assistant& assistant) {
    if (wxWindow* open = wxWindow::FindWindowByLabel(kTitle, nullptr)) {
        open->Raise();
        return;
    }
    auto window = new SeesWindow(parent, assistant);
    // Screen reading captures whatever covers the game, this window included: it opens under
    // the main window, which sits beside the game, and never over the game's window.
    if (parent != nullptr) {
        const wxRect main = parent->GetScreenRect();
        const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(parent)).GetClientArea();
        wxPoint at(main.x, main.GetBottom() + 8);
        const wxSize size = window->GetSize();
        at.x = std::min(at.x, screen.GetRight() - size.x);
        at.y = std::min(at.y, screen.GetBottom() - size.y);
        window->Move(at);
    }
    window->Show();
}

}  // namespace tessaly
