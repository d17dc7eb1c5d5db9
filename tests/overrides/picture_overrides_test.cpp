#include "overrides/picture_overrides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "config/temp_folder.h"
#include "diagnostics/diagnostic_log.h"
#include "res/program_resources.h"
#include "scrape/glyph_table.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr int kAnchorId = 157;  // 19 x 19
constexpr int kOkId = 218;      // 31 x 22

ResourceRegistry BuiltIns() {
    ResourceRegistry registry;
    registry.Add(kAnchorId, Image(19, 19, MakeColor(10, 20, 30)));
    registry.Add(kOkId, Image(31, 22, MakeColor(40, 50, 60)));
    return registry;
}

// A small table of one font, the score's, with one glyph: a 3 x 1 picture of the digit 1.
const std::vector<std::int32_t> kOwnTable{2001, 75, 0, 1, 1, 1, 0, -1, 2000};

std::string Bmp(int width, int height) {
    const std::vector<std::uint8_t> bytes =
        EncodeBmp(Image(width, height, MakeColor(200, 100, 50)));
    return {bytes.begin(), bytes.end()};
}

std::string With32(std::string bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string With16(std::string bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
    return bytes;
}

struct RefusalCase {
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* reason;  // a part of the reason given
};

std::function<void(const fs::path&)> Bytes(std::string bytes) {
    return [bytes](const fs::path& path) { WriteBytes(path, bytes); };
}

// Every kind of file that must not replace a picture: each is refused with a reason, and the
// built-in pictures stay as they were.
TEST(PictureOverridesTest, RefusesWhatIsNoUsablePicture) {
    const std::string good = Bmp(19, 19);
    const RefusalCase cases[] = {
        {"truncated", "157.bmp", Bytes(good.substr(0, good.size() / 2)), "truncated"},
        {"wrong depth", "157.bmp", Bytes(With16(good, 28, 32)), "only 24-bit"},
        {"compressed", "157.bmp", Bytes(With32(good, 30, 1)), "compressed"},
        {"wrong size", "157.bmp", Bytes(Bmp(20, 19)), "size 20x19 is not the built-in 19x19"},
        {"huge dimensions", "157.bmp", Bytes(With32(With32(good, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF)),
         "size is out of range"},
        {"dimensions beyond the data", "157.bmp", Bytes(With32(With32(good, 18, 9000), 22, 9000)),
         "truncated inside the pixel data"},
        {"not a BMP", "157.bmp", Bytes(std::string(80, 'x')), "no BM signature"},
        {"empty file", "157.bmp", Bytes(""), "too short"},
        {"too large", "157.bmp",
         [](const fs::path& path) {
             WriteBytes(path, "BM");
             fs::resize_file(path, kLargestOverrideFile + 1);
         },
         "too large"},
        {"name is no id", "anchor.bmp", Bytes(good), "name is not a resource id"},
        {"signed name", "-157.bmp", Bytes(good), "name is not a resource id"},
        {"id we do not have", "999.bmp", Bytes(good), "no built-in picture has id 999"},
        {"other file", "notes.txt", Bytes("notes"), "expected <id>.bmp or glyphs.txt"},
        {"folder", "157.bmp", [](const fs::path& path) { fs::create_directory(path); },
         "not a file"},
    };
    const ResourceRegistry builtIns = BuiltIns();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder / c.file);

        const ProgramPictures loaded = LoadProgramPictures(folder.path(), builtIns, kOwnTable);

        ASSERT_EQ(loaded.refusals.size(), 1u);
        EXPECT_EQ(loaded.refusals[0].file, c.file);
        EXPECT_NE(loaded.refusals[0].reason.find(c.reason), std::string::npos)
            << loaded.refusals[0].reason;
        EXPECT_TRUE(loaded.replacedIds.empty());
        EXPECT_EQ(loaded.pictures.Find(kAnchorId), builtIns.Find(kAnchorId));
        EXPECT_EQ(loaded.pictures.Find(kOkId), builtIns.Find(kOkId));
    }
}

TEST(PictureOverridesTest, ReplacesOnlyTheAcceptedPicturesAndTable) {
    TempFolder folder;
    const Image own(19, 19, MakeColor(1, 2, 3));
    ASSERT_TRUE(WriteBmpFile(folder / "157.bmp", own, BmpRowOrder::TopDown));
    WriteBytes(folder / "218.bmp", Bmp(30, 22));  // refused: one column short
    WriteBytes(folder / "glyphs.txt", "# one digit\n" + GlyphTableText(kOwnTable));
    const ResourceRegistry builtIns = BuiltIns();

    const ProgramPictures loaded = LoadProgramPictures(folder.path(), builtIns, GlyphTable());

    EXPECT_EQ(loaded.pictures.Find(kAnchorId), own);
    EXPECT_EQ(loaded.pictures.Find(kOkId), builtIns.Find(kOkId));
    EXPECT_EQ(loaded.replacedIds, std::vector<int>{kAnchorId});
    EXPECT_TRUE(loaded.glyphTableReplaced);
    EXPECT_EQ(loaded.glyphTable, kOwnTable);
    ASSERT_EQ(loaded.refusals.size(), 1u);
    EXPECT_EQ(loaded.refusals[0].Message(), "218.bmp: size 30x22 is not the built-in 31x22");
}

TEST(PictureOverridesTest, NoFolderChangesNothing) {
    TempFolder parent;
    const ResourceRegistry builtIns = BuiltIns();
    const ProgramPictures loaded = LoadProgramPictures(parent / "pictures", builtIns, GlyphTable());
    EXPECT_TRUE(loaded.refusals.empty());
    EXPECT_FALSE(loaded.glyphTableReplaced);
    EXPECT_TRUE(std::equal(loaded.glyphTable.begin(), loaded.glyphTable.end(), GlyphTable().begin(),
                           GlyphTable().end()));
    EXPECT_EQ(loaded.pictures.Find(kAnchorId), builtIns.Find(kAnchorId));
}

// The program's own load records each refusal where a bug report finds it.
TEST(PictureOverridesTest, RefusalsGoToTheDiagnosticLog) {
    TempFolder folder;
    WriteBytes(folder / "157.bmp", Bmp(20, 20));
    const ProgramPictures loaded = LoadProgramPictures(folder.path());
    EXPECT_EQ(loaded.pictures.Find(kAnchorId), ProgramResources().Find(kAnchorId));
    const std::vector<std::string> lines = Diagnostics().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("override refused: 157.bmp: size 20x20 is not the built-in 19x19") !=
               std::string::npos;
    }));
}

struct TableCase {
    const char* name;
    const char* text;
    const char* reason;
};

TEST(PictureOverridesTest, RefusesAGlyphTableTheReaderCannotUse) {
    const TableCase cases[] = {
        {"not numbers", "2001, 75, 0, 1, x2", "'x2' on line 1 is not a whole number"},
        {"too large a number", "2001, 75, 0,\n99999999999", "on line 2 is not a whole number"},
        {"empty", "# nothing\n", "empty"},
        {"no score font", "2004, 50, 0, 1, 1, 1, 0, -82, 2000", "no section for font 2001"},
        {"threshold", "2001, 0, 0, 1, 1, 1, 0, -1, 2000", "threshold 0 is not 1 to 100"},
        {"no end marker", "2001, 75, 0, 1, 1, 1, 0, -1", "no end marker"},
        {"row not closed", "2001, 75, 0, 1, 1, 1, -1, 2000", "no closing 0"},
        {"code of no character", "2001, 75, 0, 1, 1, 1, 0, -300, 2000", "stands for no character"},
        {"glyph cut off", "2001, 75, 0, 1, 1, 1, 0, 2000", "cut off by the end marker"},
        {"no glyphs", "2001, 75, 0, 2000", "no glyphs"},
        {"header cut off", "2001, 75, 0, 1, 1, 1, 0, -1, 2000, 2004", "header is cut off"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder / "glyphs.txt", c.text);

        const ProgramPictures loaded = LoadProgramPictures(folder.path(), BuiltIns(), kOwnTable);

        EXPECT_FALSE(loaded.glyphTableReplaced);
        EXPECT_EQ(loaded.glyphTable, kOwnTable);
        ASSERT_EQ(loaded.refusals.size(), 1u);
        EXPECT_EQ(loaded.refusals[0].file, "glyphs.txt");
        EXPECT_NE(loaded.refusals[0].reason.find(c.reason), std::string::npos)
            << loaded.refusals[0].reason;
    }
}

TEST(PictureOverridesTest, TheBuiltInTableSurvivesItsText) {
    const std::span<const std::int32_t> builtIn = GlyphTable();
    std::string why;
    EXPECT_TRUE(IsUsableGlyphTable(builtIn, &why)) << why;
    std::vector<std::int32_t> parsed;
    ASSERT_TRUE(ParseGlyphTableText(GlyphTableText(builtIn), parsed, &why)) << why;
    EXPECT_TRUE(std::equal(parsed.begin(), parsed.end(), builtIn.begin(), builtIn.end()));
}

}  // namespace
}  // namespace tessaly
