#include "practice/art/puzzle_picture.h"

#include <gtest/gtest.h>

#include <set>

#include "practice/art/board_grid.h"
#include "practice/art/jigsaw.h"
#include "practice/art/prng.h"

namespace tessaly {
namespace {

TEST(PuzzlePictureTest, EveryPictureHasTheBoardSizeOfItsDifficulty) {
    struct Case {
        int difficulty;
        Size size;
    };
    const Case cases[] = {{kEasy, {490, 325}},  {kNormal, {490, 336}}, {kHard, {490, 330}},
                          {kElite, {490, 336}}, {kMaster, {490, 330}}, {-1, {490, 325}}};
    for (const Case& c : cases) {
        for (int index = 0; index < kPuzzlePictureCount; ++index) {
            EXPECT_EQ(MakePuzzlePicture(index, c.difficulty).size(), c.size)
                << "difficulty " << c.difficulty << " picture " << index;
        }
    }
}

TEST(PuzzlePictureTest, PicturesAreRepeatableAndDistinct) {
    std::set<std::string_view> names;
    for (int index = 0; index < kPuzzlePictureCount; ++index) {
        EXPECT_EQ(MakePuzzlePicture(index, kHard), MakePuzzlePicture(index, kHard));
        EXPECT_EQ(MakePuzzlePicture(index + kPuzzlePictureCount, kEasy),
                  MakePuzzlePicture(index, kEasy));
        EXPECT_NE(MakePuzzlePicture(index, kEasy), MakePuzzlePicture(index + 1, kEasy));
        names.insert(PuzzlePictureName(index));
    }
    EXPECT_EQ(MakePuzzlePicture(-1, kEasy), MakePuzzlePicture(kPuzzlePictureCount - 1, kEasy));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kPuzzlePictureCount));
}

// The generator is written so that every platform draws the same pixels; these figures catch a
// change of the PRNG or of a picture, and a platform that draws differently.
TEST(PuzzlePictureTest, GeneratorOutputIsPinned) {
    Prng rng(42);
    EXPECT_EQ(rng.Next(), 1085446021u);
    EXPECT_EQ(rng.Next(), 176895750u);
    EXPECT_EQ(rng.Between(-3, 3), -2);

    const auto fingerprint = [](const Image& image) {
        std::uint32_t h = 2166136261u;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                h = (h ^ image.pixel(x, y)) * 16777619u;
            }
        }
        return h;
    };
    const std::uint32_t expected[kPuzzlePictureCount] = {1407954383u, 3887527697u, 4173974219u,
                                                         2174533766u};
    for (int index = 0; index < kPuzzlePictureCount; ++index) {
        EXPECT_EQ(fingerprint(MakePuzzlePicture(index, kEasy)), expected[index])
            << "picture " << index;
    }
}

// Count the distinct colours a picture shows in a coarse 8-level-per-channel histogram: a
// picture with large flat areas would show few.
TEST(PuzzlePictureTest, PicturesAreColourfulAndNeverShowTheSnapGlow) {
    for (int index = 0; index < kPuzzlePictureCount; ++index) {
        for (const int difficulty : {kEasy, kNormal, kHard}) {
            const Image picture = MakePuzzlePicture(index, difficulty);
            std::set<Color> buckets;
            int glow = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const Color c = picture.pixel(x, y);
                    glow += LooksLikeSnapGlow(c);
                    buckets.insert(c & 0xE0E0E0u);
                }
            }
            EXPECT_EQ(glow, 0);
            EXPECT_GT(buckets.size(), 120u) << "picture " << index;
            const Image preview = MakePreview(picture);
            for (int y = 0; y < preview.height(); ++y) {
                for (int x = 0; x < preview.width(); ++x) {
                    ASSERT_FALSE(LooksLikeSnapGlow(preview.pixel(x, y)));
                }
            }
        }
    }
}

TEST(PuzzlePictureTest, GlowColoursAreMovedOutOfTheReadersTolerance) {
    Image image(3, 1);
    image.setPixel(0, 0, MakeColor(45, 210, 279 - 45));
    image.setPixel(1, 0, MakeColor(46, 255, 234));
    image.setPixel(2, 0, kSnapGlowColor);
    KeepClearOfSnapGlow(image);
    EXPECT_FALSE(LooksLikeSnapGlow(image.pixel(0, 0)));
    EXPECT_EQ(image.pixel(1, 0), MakeColor(46, 255, 234)) << "already outside: untouched";
    EXPECT_FALSE(LooksLikeSnapGlow(image.pixel(2, 0)));
    EXPECT_EQ(RedOf(image.pixel(2, 0)), 0);
    EXPECT_EQ(BlueOf(image.pixel(2, 0)), 234);
}

// The solver maps a preview point p to the board point p / 0.605; the preview must be the
// picture at that scale, from the picture's top-left corner.
TEST(PuzzlePictureTest, PreviewIsThePictureAtTheSolversScale) {
    Image picture(490, 325, MakeColor(10, 20, 30));
    picture.FillRect({100, 50, 199, 149}, MakeColor(200, 150, 100));
    const Image preview = MakePreview(picture);
    ASSERT_EQ(preview.size(), kPreviewSize);
    // 100 × 0.605 = 60.5 and 200 × 0.605 = 121: columns 61..120 lie wholly inside the block.
    EXPECT_EQ(preview.pixel(61, 31), MakeColor(200, 150, 100));
    EXPECT_EQ(preview.pixel(120, 89), MakeColor(200, 150, 100));
    EXPECT_EQ(preview.pixel(59, 60), MakeColor(10, 20, 30));
    EXPECT_EQ(preview.pixel(121, 60), MakeColor(10, 20, 30));
    // Column 60 covers board x 99.17..100.83: half background, half block.
    EXPECT_EQ(preview.pixel(60, 60), MakeColor(105, 85, 65));
    // 490 × 0.605 = 296.45 and 325 × 0.605 = 196.6: beyond that the preview shows its frame.
    EXPECT_EQ(preview.pixel(297, 10), kPreviewFrameColor);
    EXPECT_EQ(preview.pixel(10, 197), kPreviewFrameColor);
    EXPECT_EQ(preview.pixel(295, 195), MakeColor(10, 20, 30));
}

}  // namespace
}  // namespace tessaly
