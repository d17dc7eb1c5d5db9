#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "config/temp_folder.h"
#include "overrides/picture_overrides.h"
#include "platform/fake/fake_desktop.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "res/program_resources.h"
#include "scrape/glyph_table.h"
#include "screen/game_screen.h"
#include "screen/layouts.h"
#include "screen/play_mode.h"
#include "tools/cut_pictures/picture_cutter.h"

namespace tessaly {
namespace {

// The site pages are found only in a browser whose page area the assistant has sized, which a
// capture cannot show; every other screen is located from its anchor.
bool IsSitePage(const CatalogScreen& screen) {
    return screen.layout == layouts::kSitePage || screen.layout == layouts::kSitePageLost;
}

const Image& Capture(const CatalogScreen& screen) {
    static std::map<std::string, Image> captures;
    auto [it, added] = captures.try_emplace(screen.name);
    if (added) {
        it->second = ShowInBrowser(RenderScreen(screen.model));
    }
    return it->second;
}

// The capture as the only browser window of an in-memory desktop, read by a GameScreen with the
// given pictures and glyph table, in the reading phase the catalog gives.
class CaptureReader {
  public:
    CaptureReader(const CatalogScreen& screen, const ResourceRegistry& pictures,
                  std::span<const std::int32_t> glyphTable)
        : screen_(desktop_, board_, pictures, playMode_, glyphTable) {
        const Image& capture = Capture(screen);
        const WindowHandle browser =
            desktop_.OpenWindow({.title = "Practice",
                                 .className = "Chrome_WidgetWin_1",
                                 .rect = {40, 20, 40 + capture.width(), 20 + capture.height()}});
        desktop_.SetContent(browser, std::make_shared<PictureContent>(capture));
        board_.PuzzleStarted = screen.phase.puzzleStarted;
        board_.PiecesGathered = screen.phase.piecesGathered;
        board_.Difficulty = screen.phase.difficulty;
        for (int tick = 0; tick < 6 && !located_; ++tick) {
            located_ = screen_.FindGameArea();
        }
    }

    bool located() const { return located_; }
    GameScreen& screen() { return screen_; }
    const BoardModel& board() const { return board_; }

  private:
    FakeDesktop desktop_;
    BoardModel board_;
    const FixedPlayMode playMode_{true};
    GameScreen screen_;
    bool located_ = false;
};

// The templates as a game that looks nothing like our drawings would have them: same sizes,
// every colour inverted. Read with these alone, no practice screen is found.
ResourceRegistry UnlikePictures() {
    ResourceRegistry unlike;
    for (const int id : {157, 177, 179, 180, 181, 182, 184, 186, 188, 189, 192, 193, 194, 195,
                         196, 197, 198, 199, 200, 201, 203, 204, 207, 208, 209, 210, 211, 212,
                         213, 214, 215, 216, 217, 218, 219, 986, 987, 988, 989, 990, 991, 992}) {
        Image picture = ProgramResources().Find(id);
        for (int y = 0; y < picture.height(); ++y) {
            std::uint8_t* p = picture.row(y);
            for (int x = 0; x < picture.width() * Image::kBytesPerPixel; ++x) {
                p[x] = static_cast<std::uint8_t>(255 - p[x]);
            }
        }
        unlike.Add(id, std::move(picture));
    }
    return unlike;
}

TEST(CutPicturesTest, FindsNoGameInAPictureWithoutOne) {
    const CutReport report =
        CutTemplates(Image(900, 700, MakeColor(90, 90, 90)), ProgramResources());
    EXPECT_EQ(report.scanTicks, 0);
    EXPECT_TRUE(report.pictures.empty());
}

// Pixels of two pictures of one size that differ in any channel.
int DifferingPixels(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The other look of a thing drawn in two (a button and its hover shade), or 0.
int OtherLook(int id) {
    static const std::map<int, int> kPairs{{180, 181}, {188, 189}, {192, 193}, {195, 196},
                                           {198, 199}, {203, 204}, {216, 217}, {218, 219}};
    for (const auto& [first, second] : kPairs) {
        if (id == first || id == second) {
            return id == first ? second : first;
        }
    }
    return 0;
}

// The whole way a user takes: cut the practice captures into a folder, load the folder over
// pictures unlike the game, and read every screen: the same readings as with our own drawings.
// The practice screens are drawn with the program's own templates, standing at the reader's
// match centres; the anchors, found only where they stand, are cut as exactly the drawn
// pictures. Other cuts are where the loose search first accepts them, which on a bar or a word
// inside a larger button may be a pixel off the drawing, as it would be on the game.
TEST(CutPicturesTest, CutPicturesLoadedAsOverridesReadTheCatalog) {
    TempFolder folder;
    std::set<int> cutIds;
    for (const CatalogScreen& screen : PracticeScreens()) {
        if (IsSitePage(screen)) {
            continue;
        }
        SCOPED_TRACE(screen.name);
        const CutReport report = CutTemplates(Capture(screen), ProgramResources());
        ASSERT_GT(report.scanTicks, 0);
        EXPECT_EQ(report.layout, screen.layout);
        EXPECT_EQ(report.origin, PageToWindow(screen.origin));
        EXPECT_NE(report.anchorId, 0);
        for (const CutPicture& cut : report.pictures) {
            cutIds.insert(cut.id);
            if (cut.id == report.anchorId) {
                EXPECT_EQ(cut.picture, ProgramResources().Find(cut.id)) << cut.id;
            }
            // Where both looks pass, the cut goes to the look the screen shows.
            if (const int other = OtherLook(cut.id)) {
                EXPECT_LE(DifferingPixels(cut.picture, ProgramResources().Find(cut.id)),
                          DifferingPixels(cut.picture, ProgramResources().Find(other)))
                    << cut.id;
            }
            const std::filesystem::path file = folder / (std::to_string(cut.id) + ".bmp");
            if (!std::filesystem::exists(file)) {
                ASSERT_TRUE(WriteBmpFile(file, cut.picture));
            }
        }
    }
    const ResourceRegistry unlike = UnlikePictures();
    const ProgramPictures loaded = LoadProgramPictures(folder.path(), unlike, GlyphTable());
    EXPECT_TRUE(loaded.refusals.empty());
    std::set<int> unlikeChecked;  // layouts
    EXPECT_EQ(loaded.replacedIds, std::vector<int>(cutIds.begin(), cutIds.end()));

    for (const CatalogScreen& screen : PracticeScreens()) {
        if (IsSitePage(screen)) {
            continue;
        }
        SCOPED_TRACE(screen.name);
        if (unlikeChecked.insert(screen.layout).second) {
            EXPECT_FALSE(CaptureReader(screen, unlike, GlyphTable()).located());
        }

        CaptureReader reader(screen, loaded.pictures, loaded.glyphTable);
        ASSERT_TRUE(reader.located());
        EXPECT_EQ(reader.screen().ReadScreen(), screen.expected);
        EXPECT_EQ(reader.screen().LayoutCode(), screen.layout);
        EXPECT_EQ(reader.screen().GetOrigin(), PageToWindow(screen.origin));
        EXPECT_EQ(reader.board().Difficulty, screen.phase.difficulty);
        std::vector<Point> listPoints;
        for (const Point p : screen.listPoints) {
            listPoints.push_back(PageToWindow(p));
        }
        EXPECT_EQ(reader.board().ListPoints, listPoints);
    }
}

struct DigitCase {
    const char* name;
    const char* text;
    const char* why;
};

TEST(CutPicturesTest, DigitsMustMatchTheKnownText) {
    const CatalogScreen& screen = *FindPracticeScreen("game_over");
    const Rect score = PageToWindow(ScoreAreaAt(screen.origin));
    for (const DigitCase c :
         {DigitCase{"one digit short", "1284", "holds 5 glyph(s), the text has 4"},
          DigitCase{"not digits", "12a40", "digits only"},
          DigitCase{"nothing known", "", "digits only"}}) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(CutDigitEntries(Capture(screen), score, DigitInk::kScore, c.text, why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// A glyph table made from captures of known numbers, written and loaded as an override, reads
// the numbers back; digits it was never shown stay unread, so the table read is the one made.
TEST(CutPicturesTest, AMadeDigitTableReadsTheKnownNumbers) {
    const CatalogScreen& screen = *FindPracticeScreen("game_over");
    ASSERT_EQ(screen.model.Find(ElementKind::kScore)->value, 12840);
    ASSERT_EQ(screen.model.Find(ElementKind::kTokens)->value, 350);
    const Rect score = PageToWindow(ScoreAreaAt(screen.origin));
    const Rect tokens = PageToWindow(TokensAreaAt(screen.origin));
    TempFolder folder;
    const auto make = [&](std::span<const std::int32_t> base, bool own, const Rect& area,
                          DigitInk ink, const char* text) {
        std::string why;
        const auto entries = CutDigitEntries(Capture(screen), area, ink, text, why);
        EXPECT_TRUE(entries) << why;
        WriteBytes(folder / "glyphs.txt", GlyphTableText(WithScoreGlyphs(base, own, *entries)));
        const ProgramPictures loaded =
            LoadProgramPictures(folder.path(), ProgramResources(), GlyphTable());
        EXPECT_TRUE(loaded.refusals.empty());
        EXPECT_TRUE(loaded.glyphTableReplaced);
        return loaded;
    };

    const ProgramPictures fromScore = make(GlyphTable(), false, score, DigitInk::kScore, "12840");
    {
        CaptureReader reader(screen, fromScore.pictures, fromScore.glyphTable);
        ASSERT_TRUE(reader.located());
        EXPECT_EQ(reader.screen().ReadScoreNumber(), 12840);
        EXPECT_NE(reader.screen().ReadTokensNumber(), 350);
    }
    const ProgramPictures fromBoth =
        make(fromScore.glyphTable, true, tokens, DigitInk::kTokens, "350");
    CaptureReader reader(screen, fromBoth.pictures, fromBoth.glyphTable);
    ASSERT_TRUE(reader.located());
    EXPECT_EQ(reader.screen().ReadScoreNumber(), 12840);
    EXPECT_EQ(reader.screen().ReadTokensNumber(), 350);
}

}  // namespace
}  // namespace tessaly
