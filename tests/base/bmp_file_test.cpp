#include "base/bmp_file.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaly {
namespace {

Image PatternImage(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(
                x, y,
                MakeColor(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                          static_cast<std::uint8_t>(x + y)));
        }
    }
    return image;
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

TEST(BmpFileTest, RoundTripsBothRowOrdersAndOddWidths) {
    for (const BmpRowOrder order : {BmpRowOrder::BottomUp, BmpRowOrder::TopDown}) {
        for (const int width : {1, 2, 3, 4, 5, 19}) {
            const Image original = PatternImage(width, 7);
            std::string error;
            const std::optional<Image> decoded = DecodeBmp(EncodeBmp(original, order), &error);
            ASSERT_TRUE(decoded) << error;
            EXPECT_EQ(*decoded, original) << "width " << width;
        }
    }
}

TEST(BmpFileTest, BottomUpFileStoresTheBottomRowFirst) {
    Image image(1, 2);
    image.setPixel(0, 0, 0x0000FF);  // red on top
    image.setPixel(0, 1, 0xFF0000);  // blue below
    const std::vector<std::uint8_t> bytes = EncodeBmp(image);
    ASSERT_EQ(bytes.size(), 54u + 8u);  // two rows padded to four bytes
    EXPECT_EQ(bytes[54], 0xFF);         // first stored pixel: blue, byte order B, G, R
    EXPECT_EQ(bytes[56], 0x00);
    EXPECT_EQ(bytes[60], 0xFF);  // second stored pixel: red
}

TEST(BmpFileTest, MalformedHeadersAreClearErrors) {
    const std::vector<std::uint8_t> good = EncodeBmp(PatternImage(5, 4));
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int width;  // 4 or 2 bytes written
    };
    const Case cases[] = {
        {"signature", 0, 0x4D41, 2},
        {"file size beyond the bytes", 2, 10000, 4},
        {"info header size", 14, 12, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFF, 4},
        {"zero height", 22, 0, 4},
        {"huge height", 22, 0x7FFFFFFF, 4},
        {"planes", 26, 2, 2},
        {"bit count", 28, 32, 2},
        {"compression", 30, 1, 4},
        {"pixel offset inside headers", 10, 20, 4},
        {"pixel offset past the end", 10, 0xFFFFFF00, 4},
        {"colour table too big", 46, 100000, 4},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        if (c.width == 4) {
            Put32(bytes, c.at, c.value);
        } else {
            bytes[c.at] = static_cast<std::uint8_t>(c.value);
            bytes[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
        }
        std::string error;
        EXPECT_FALSE(DecodeBmp(bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(BmpFileTest, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> good = EncodeBmp(PatternImage(6, 5));
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::span<const std::uint8_t> cut(good.data(), length);
        EXPECT_FALSE(DecodeBmp(cut)) << "length " << length;
    }
}

TEST(BmpFileTest, RandomBytesNeverCrash) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes = EncodeBmp(PatternImage(3, 3));
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> mutated = bytes;
        for (int i = 0; i < 4; ++i) {
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        }
        if (const std::optional<Image> image = DecodeBmp(mutated)) {
            EXPECT_FALSE(image->empty());
        }
    }
}

TEST(BmpFileTest, FilesOnDisk) {
    const auto path = std::filesystem::temp_directory_path() / "tessaly_bmp_file_test.bmp";
    const Image original = PatternImage(9, 3);
    ASSERT_TRUE(WriteBmpFile(path, original, BmpRowOrder::TopDown));
    const std::optional<Image> read = ReadBmpFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, original);
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(ReadBmpFile(path, &error));
    EXPECT_EQ(error, "cannot open file");
}

}  // namespace
}  // namespace tessaly
