// tessaly-cut-pictures: makes override pictures and a digit glyph table from captures of the
// real game, so that the assistant reads the game with pictures of it rather than its own
// drawings. See kUsage.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "overrides/picture_overrides.h"
#include "scrape/text_recog.h"
#include "tools/cut_pictures/picture_cutter.h"

namespace tessaly {
namespace {

enum ExitCode : int { kDone = 0, kFileError = 1, kUsageError = 2, kNothingFound = 3 };

constexpr const char* kUsage = R"(usage:
  tessaly-cut-pictures FRAME.bmp FOLDER
  tessaly-cut-pictures --digits CAPTURE.bmp X Y WIDTH HEIGHT DIGITS FOLDER [--tokens]

The assistant reads the game by pictures of its buttons, labels and icons, and reads the score
and tokens with a table of digit glyphs. Both are built in; a folder named "pictures" beside the
settings file (Quenlo.ini: beside the program, or in ~/.config/tessaly or %APPDATA%\Tessaly when
the program's folder is not writable) replaces them, read once at start:
  <id>.bmp    replaces the picture of that resource id; it must be an uncompressed 24-bit BMP of
              exactly the built-in picture's size
  glyphs.txt  replaces the glyph table
Any other file, or one that breaks these rules, is refused with its reason in the diagnostic
log (and here, for the pictures the tool loads), and the built-in picture stays in use.

The first form locates the game in FRAME.bmp (a capture of the whole browser window) the way the
assistant does, reads the screen, and writes into FOLDER, at its size, each template whose thing
the reading found present: the anchor, the home icon and the buttons, labels and icons. The
game is located with the built-in pictures and those already in FOLDER, so an anchor cut by hand
lets the rest be found.

The second form cuts the digits in the area (X, Y, WIDTH, HEIGHT in pixels of CAPTURE.bmp) the
way the score and tokens are read, pairs them with DIGITS (what the area shows), and adds them
to FOLDER/glyphs.txt (made from the built-in table's other fonts the first time). The score is
dark on white; --tokens reads white digits on black. The area needs a blank column before the
first digit and after the last. Run it once per capture of known numbers until every digit is in.

Exit status: 0 done, 1 a file could not be read or written, 2 wrong command line, 3 the game was
not found or the digits did not match.
)";

void Error(const std::string& text) {
    std::fprintf(stderr, "tessaly-cut-pictures: %s\n", text.c_str());
}

std::optional<Image> Load(const std::string& path) {
    std::string error;
    std::optional<Image> image = ReadBmpFile(path, &error);
    if (!image) {
        Error(path + ": " + error);
    }
    return image;
}

// The folder's overrides over the built-in pictures, its refusals reported.
ProgramPictures LoadFolder(const std::filesystem::path& folder) {
    ProgramPictures pictures = LoadProgramPictures(folder);
    for (const OverrideRefusal& refusal : pictures.refusals) {
        Error("refused " + (folder / refusal.file).string() + ": " + refusal.reason);
    }
    return pictures;
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Error("cannot make " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

int CutTemplatesInto(const std::string& framePath, const std::filesystem::path& folder) {
    const std::optional<Image> frame = Load(framePath);
    if (!frame) {
        return kFileError;
    }
    const ProgramPictures pictures = LoadFolder(folder);
    const CutReport report = CutTemplates(*frame, pictures.pictures);
    if (report.scanTicks == 0) {
        Error("the game was not found in " + framePath);
        return kNothingFound;
    }
    std::printf("layout %d, origin (%d, %d), reading %s\n", report.layout, report.origin.x,
                report.origin.y, report.state.c_str());
    if (!MakeFolder(folder)) {
        return kFileError;
    }
    for (const CutPicture& cut : report.pictures) {
        const std::filesystem::path file = folder / (std::to_string(cut.id) + ".bmp");
        if (!WriteBmpFile(file, cut.picture)) {
            Error("cannot write " + file.string());
            return kFileError;
        }
        std::printf("%s (%dx%d) at (%d, %d)\n", file.string().c_str(), cut.picture.width(),
                    cut.picture.height(), cut.centre.x, cut.centre.y);
    }
    return kDone;
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int CutDigitsInto(const std::vector<std::string>& args, DigitInk ink) {
    // args: CAPTURE X Y WIDTH HEIGHT DIGITS FOLDER
    const std::optional<int> x = Number(args[1]);
    const std::optional<int> y = Number(args[2]);
    const std::optional<int> width = Number(args[3]);
    const std::optional<int> height = Number(args[4]);
    if (!x || !y || !width || !height || *x < 0 || *y < 0 || *width < 1 || *height < 1) {
        Error("X, Y, WIDTH and HEIGHT must be whole numbers, the size at least 1");
        return kUsageError;
    }
    const std::optional<Image> capture = Load(args[0]);
    if (!capture) {
        return kFileError;
    }
    const Rect area{*x, *y, *x + *width - 1, *y + *height - 1};
    std::string why;
    const auto entries = CutDigitEntries(*capture, area, ink, args[5], why);
    if (!entries) {
        Error(why);
        return kNothingFound;
    }
    const std::filesystem::path folder = args[6];
    const ProgramPictures pictures = LoadFolder(folder);
    const std::vector<std::int32_t> table =
        WithScoreGlyphs(pictures.glyphTable, pictures.glyphTableReplaced, *entries);
    if (!IsUsableGlyphTable(table, &why)) {
        Error("the table made is not usable: " + why);
        return kNothingFound;
    }
    if (!MakeFolder(folder)) {
        return kFileError;
    }
    const std::filesystem::path file = folder / kGlyphTableFileName;
    std::ofstream out(file, std::ios::trunc);
    out << "# Glyph table made by tessaly-cut-pictures: per font its id, threshold and 0, one\n"
           "# glyph a line (rows of run lengths, each closed by 0, then the character code),\n"
           "# then 2000.\n"
        << GlyphTableText(table);
    if (!out.flush()) {
        Error("cannot write " + file.string());
        return kFileError;
    }
    std::printf("%s: %zu glyph(s) of \"%s\" added\n", file.string().c_str(), entries->size(),
                args[5].c_str());
    return kDone;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    using namespace tessaly;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return kDone;
    }
    if (!args.empty() && args[0] == "--digits") {
        args.erase(args.begin());
        DigitInk ink = DigitInk::kScore;
        if (!args.empty() && args.back() == "--tokens") {
            ink = DigitInk::kTokens;
            args.pop_back();
        }
        if (args.size() == 7) {
            return CutDigitsInto(args, ink);
        }
    } else if (args.size() == 2 && !args[0].starts_with("-")) {
        return CutTemplatesInto(args[0], args[1]);
    }
    std::fputs(kUsage, stderr);
    return kUsageError;
}
