#include "tools/cut_pictures/picture_cutter.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "board/board_model.h"
#include "platform/fake/fake_desktop.h"
#include "res/resource_ids.h"
#include "scrape/capture.h"
#include "scrape/template_search.h"
#include "scrape/text_recog.h"
#include "screen/anchors.h"
#include "screen/game_screen.h"
#include "screen/layouts.h"
#include "screen/play_mode.h"
#include "screen/slot_tests.h"

namespace tessaly {
namespace {

// The screen around the window is a little larger, so the window's extra frame column and row
// are on it.
constexpr int kScreenMargin = 8;
constexpr int kScanTicks = 6;
constexpr std::int32_t kZeroCode = -9999;
// The tolerance of the reader's exact search for the list bars.
constexpr int kListBarTolerance = 10;

// The picture of a capture shown as the only browser window of an in-memory desktop.
class CapturedWindow {
  public:
    explicit CapturedWindow(const Image& window)
        : desktop_(window.width() + kScreenMargin, window.height() + kScreenMargin) {
        browser_ = desktop_.OpenWindow({.title = "Practice",
                                        .className = "Chrome_WidgetWin_1",
                                        .rect = {0, 0, window.width(), window.height()}});
        desktop_.SetContent(browser_, std::make_shared<PictureContent>(window));
    }

    FakeDesktop& desktop() { return desktop_; }
    WindowHandle browser() const { return browser_; }

  private:
    FakeDesktop desktop_;
    WindowHandle browser_ = kNoWindow;
};

// The tests whose result a position of the state string reports. Position 20 is a colour test
// and has no template.
std::vector<SlotTest> TestsOfPosition(int position) {
    using namespace slot_tests;
    switch (position) {
        case 1:
            return {kOk};
        case 2:
            return {kContinue};
        case 3:
            return {kContinueCaps};
        case 5:
            return {kTealFive};
        case 6:
            return {kCup};
        case 7:
            return {kTealSeven};
        case 9:
            return {kTealNine};
        case 10:
            return {kScatter};
        case 11:
            return {kLightningOn};
        case 12:
            return {kLightningOff};
        case 13:
            return {kGridOn};
        case 14:
            return {kGridOff};
        case 15:
            return {kThumbnail};
        case 17:
            return {kContinueGame, kBackToGame};
        case 19:
            return {kNavyBar};
        case 21:
            return {kOrangeBar};
        case 24:
            return {kGreyKnob};
        case 25:
            return {kEasyLabel};
        case 26:
            return {kMasterLabel};
        case 27:
            return {kNormalLabel};
        case 28:
            return {kHardLabel};
        case 29:
            return {kEliteLabel};
        default:
            return {};
    }
}

class Cutter {
  public:
    Cutter(const GameScreen& screen, const FrameCapture& capture, WindowHandle window,
           const ResourceRegistry& pictures)
        : screen_(screen), capture_(capture), window_(window), pictures_(pictures) {}

    // The first of the templates found in the area, cut where it was found. Two looks of one
    // thing (a button and its hover shade) often both pass at the reader's tolerance; then the
    // look that still passes at a tighter tolerance is the one shown, so that a capture taken
    // with the mouse over a button does not give its look to the other id.
    void CutFirst(std::span<const int> ids, const Rect& area, int percent, int tolerance) {
        std::optional<std::pair<int, Point>> first;
        for (const int id : ids) {
            if (const std::optional<Point> found = Find(id, area, percent, tolerance)) {
                if (!first) {
                    first = std::pair{id, *found};
                    continue;
                }
                for (int tighter = tolerance - kToleranceStep; tighter >= 0;
                     tighter -= kToleranceStep) {
                    const std::optional<Point> firstFound =
                        Find(first->first, area, percent, tighter);
                    const std::optional<Point> secondFound = Find(id, area, percent, tighter);
                    if (firstFound.has_value() != secondFound.has_value()) {
                        if (secondFound) {
                            first = std::pair{id, *secondFound};
                        }
                        break;
                    }
                    if (!firstFound) {
                        break;  // both gone at once: the reader's order decides
                    }
                }
                break;
            }
        }
        if (first) {
            Cut(first->first, first->second);
        }
    }

    void Cut(int id, Point centre) {
        const Image& templ = pictures_.Find(id);
        const Image& frame = screen_.CurrentFrame();
        const Rect area{centre.x - templ.width() / 2, centre.y - templ.height() / 2,
                        centre.x - templ.width() / 2 + templ.width() - 1,
                        centre.y - templ.height() / 2 + templ.height() - 1};
        if (templ.empty() || area.left < 0 || area.top < 0 || area.right >= frame.width() ||
            area.bottom >= frame.height() || cut_.contains(id)) {
            return;
        }
        cut_[id] = {.id = id, .centre = centre, .picture = CropBitmap(frame, area)};
    }

    std::vector<CutPicture> Pictures() && {
        std::vector<CutPicture> pictures;
        for (auto& [id, picture] : cut_) {
            pictures.push_back(std::move(picture));
        }
        return pictures;
    }

  private:
    static constexpr int kToleranceStep = 5;

    std::optional<Point> Find(int id, const Rect& area, int percent, int tolerance) const {
        Point found;
        if (id != 0 && FindTemplateInArea(capture_, window_, pictures_, id, found, area, percent,
                                          ColorTolerance{tolerance})) {
            return found;
        }
        return std::nullopt;
    }

    const GameScreen& screen_;
    const FrameCapture& capture_;
    WindowHandle window_;
    const ResourceRegistry& pictures_;
    std::map<int, CutPicture> cut_;
};

std::int32_t CharacterCode(char c) {
    return c == '0' ? kZeroCode : -static_cast<std::int32_t>(c - '0');
}

struct Section {
    std::vector<std::int32_t> header;
    std::vector<std::vector<std::int32_t>> entries;
};

// The table's sections; a malformed tail is dropped (the tables given here are checked ones).
std::vector<Section> SplitSections(std::span<const std::int32_t> table) {
    std::vector<Section> sections;
    std::size_t pos = 0;
    while (pos + 3 <= table.size()) {
        Section section{.header = {table.begin() + static_cast<std::ptrdiff_t>(pos),
                                   table.begin() + static_cast<std::ptrdiff_t>(pos + 3)}};
        pos += 3;
        std::vector<std::int32_t> entry;
        while (pos < table.size() && !(entry.empty() && table[pos] == kGlyphSectionEnd)) {
            entry.push_back(table[pos]);
            if (table[pos++] < 0) {
                section.entries.push_back(std::move(entry));
                entry.clear();
            }
        }
        ++pos;  // the end marker
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace

CutReport CutTemplates(const Image& window, const ResourceRegistry& pictures) {
    CapturedWindow captured(window);
    BoardModel board;
    // Nothing is typed into or resized in a capture.
    const FixedPlayMode playMode(true);
    GameScreen screen(captured.desktop(), board, pictures, playMode);

    CutReport report;
    for (int tick = 1; tick <= kScanTicks && report.scanTicks == 0; ++tick) {
        if (screen.FindGameArea()) {
            report.scanTicks = tick;
        }
    }
    if (report.scanTicks == 0) {
        return report;
    }
    for (int read = 0; read < kCutterReads; ++read) {
        const std::string state = screen.ReadScreen();
        if (state == report.state) {
            break;
        }
        report.state = state;
    }
    report.layout = screen.LayoutCode();
    report.origin = screen.GetOrigin();

    // The frame of the last read, searched as that read searched it.
    FrameCapture capture(captured.desktop());
    if (!capture.CaptureWindowFrame(captured.browser())) {
        return report;
    }
    Cutter cutter(screen, capture, captured.browser(), pictures);
    // The rules are searched in order and the first match located the game.
    for (const AnchorRule& rule : AnchorRules()) {
        Point found;
        if (rule.layout == report.layout &&
            FindTemplateInArea(capture, captured.browser(), pictures, rule.templateId, found,
                               FollowArea(screen.AnchorPoint()), rule.percent,
                               ColorTolerance{rule.tolerance})) {
            report.anchorId = rule.templateId;
            cutter.Cut(rule.templateId, found);
            break;
        }
    }
    if (screen.HomeIconFound()) {
        cutter.Cut(kHomeIcon.templateId, screen.HomeIconPoint());
    }
    for (int position = 0; position < static_cast<int>(report.state.size()); ++position) {
        if (report.state[static_cast<std::size_t>(position)] != kPresent) {
            continue;
        }
        for (const SlotTest& test : TestsOfPosition(position)) {
            cutter.CutFirst(test.templates, screen.SlotRects()[static_cast<std::size_t>(position)],
                            test.percent, test.tolerance);
        }
    }
    // The puzzle screen's tool icons are searched on every read, though what a read writes of
    // them depends on how far the puzzle has come, which one capture does not show. Each pair of
    // bright and dim looks is cut when exactly one of the two is found, so a look that also
    // passes for the other is never cut as the other.
    if (report.layout == layouts::kPuzzleScreen) {
        using namespace slot_tests;
        for (const auto& [bright, dim] :
             {std::pair{kLightningOn, kLightningOff}, std::pair{kGridOn, kGridOff}}) {
            const auto& rects = screen.SlotRects();
            const bool brightFound = RunSlotTest(capture, captured.browser(), pictures, bright,
                                                 rects[static_cast<std::size_t>(bright.slot)])
                                         .has_value();
            const bool dimFound = RunSlotTest(capture, captured.browser(), pictures, dim,
                                              rects[static_cast<std::size_t>(dim.slot)])
                                      .has_value();
            if (brightFound != dimFound) {
                const SlotTest& shown = brightFound ? bright : dim;
                cutter.CutFirst(shown.templates, rects[static_cast<std::size_t>(shown.slot)],
                                shown.percent, shown.tolerance);
            }
        }
    }
    // The list's entry bars are found by an exact search of the list area; a list point the
    // reader took from a bar is that bar's centre.
    if (!board.ListPoints.empty()) {
        const int id = resource_ids::kListBar;
        const Image& bar = pictures.Find(id);
        const Point p = board.ListPoints.front();
        cutter.CutFirst(
            std::span(&id, 1),
            {p.x - bar.width() / 2, p.y - bar.height() / 2, p.x - bar.width() / 2 + bar.width() - 1,
             p.y - bar.height() / 2 + bar.height() - 1},
            0, kListBarTolerance);
    }
    report.pictures = std::move(cutter).Pictures();
    return report;
}

std::optional<std::vector<std::vector<std::int32_t>>> CutDigitEntries(
    const Image& window, const Rect& area, DigitInk ink, std::string_view text, std::string& why) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        why = "the known text must be digits only";
        return std::nullopt;
    }
    CapturedWindow captured(window);
    FrameCapture capture(captured.desktop());
    if (!capture.CaptureWindowFrame(captured.browser())) {
        why = "the capture cannot be read";
        return std::nullopt;
    }
    const NumberInk& colours = ink == DigitInk::kScore ? kScoreNumberInk : kTokensNumberInk;
    // The table is not consulted for cutting.
    const TextRecog recog(capture, {}, captured.browser(), kScoreFont);
    const std::vector<Image> glyphs = recog.CutText(area, colours.ink, colours.background,
                                                    kNumberInkTolerance, kNumberGlyphStep, true);
    if (glyphs.size() != text.size()) {
        why = "the area holds " + std::to_string(glyphs.size()) + " glyph(s), the text has " +
              std::to_string(text.size()) +
              " digit(s); give an area with a blank column before the first digit and after "
              "the last, and no other ink";
        return std::nullopt;
    }
    std::vector<std::vector<std::int32_t>> entries;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].empty()) {
            why = "glyph " + std::to_string(i + 1) + " has ink only in the area's last row";
            return std::nullopt;
        }
        std::vector<std::int32_t> entry = EncodeGlyph(glyphs[i], colours.ink);
        entry.back() = CharacterCode(text[i]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::int32_t> WithScoreGlyphs(std::span<const std::int32_t> base, bool baseIsOverride,
                                          const std::vector<std::vector<std::int32_t>>& entries) {
    std::vector<Section> sections = SplitSections(base);
    auto score = std::find_if(sections.begin(), sections.end(),
                              [](const Section& s) { return s.header[0] == kScoreFont; });
    if (score == sections.end()) {
        sections.insert(sections.begin(), Section{.header = {kScoreFont, 75, 0}});
        score = sections.begin();
    } else if (!baseIsOverride) {
        score->entries.clear();
    }
    for (const std::vector<std::int32_t>& entry : entries) {
        if (std::find(score->entries.begin(), score->entries.end(), entry) ==
            score->entries.end()) {
            score->entries.push_back(entry);
        }
    }
    std::vector<std::int32_t> table;
    for (const Section& section : sections) {
        table.insert(table.end(), section.header.begin(), section.header.end());
        for (const std::vector<std::int32_t>& entry : section.entries) {
            table.insert(table.end(), entry.begin(), entry.end());
        }
        table.push_back(kGlyphSectionEnd);
    }
    return table;
}

}  // namespace tessaly
