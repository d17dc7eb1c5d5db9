/*
 * Tests the PNG encoder by taking its output apart by hand. The file is split into length-prefixed
 * chunks whose CRCs are recomputed, and the IDAT payload is unpacked as a zlib stream made only of
 * stored blocks, with its Adler-32 checked. Every filtered row is then compared with the source
 * image pixel by pixel. The helpers report mismatches with EXPECT rather than ASSERT, so one
 * broken chunk or block does not hide the rest.
 */
#include "paint/png_file.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessaly {
namespace {

// Views the characters as bytes without copying, so the span is valid only while the text's
// storage lives; string literals always are.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads four bytes most significant first, the order PNG uses for lengths, CRCs and sizes; bytes
// 00 00 00 A0 give 160.
std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits the file into chunks, checking every chunk's CRC on the way.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& file) {
    std::vector<Chunk> chunks;
    // Starts after the 8-byte signature, which the test checks on its own.
    std::size_t at = 8;
    // Each chunk has 12 bytes of framing around its data (length, type and CRC), so fewer than 12
    // remaining bytes cannot hold another chunk.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = BigEndian32(file, at);
        // The CRC covers the type and the data but not the length, so the span starts 4 bytes in
        // and is length + 4 bytes long.
        const auto body = std::span(file).subspan(at + 4, length + 4);
        EXPECT_EQ(Crc32(body), BigEndian32(file, at + 8 + length));
        chunks.push_back({std::string(body.begin(), body.begin() + 4),
                          std::vector<std::uint8_t>(body.begin() + 4, body.end())});
        at += 12 + length;
    }
    // Ending exactly on the file's size means there are no trailing bytes and no chunk that
    // claimed more than was there.
    EXPECT_EQ(at, file.size());
    return chunks;
}

// Unpacks a zlib stream made only of stored blocks, checking lengths and the Adler-32.
std::vector<std::uint8_t> Unstore(const std::vector<std::uint8_t>& z, int& blocks) {
    std::vector<std::uint8_t> raw;
    // Skips the two-byte zlib header, which the caller checks.
    std::size_t at = 2;
    blocks = 0;
    for (bool last = false; !last;) {
        // Bit 0 of a block header marks the last block, and bits 1 and 2 give the block type, 0
        // for stored, hence the mask 6.
        last = (z.at(at) & 1) != 0;
        EXPECT_EQ(z[at] & 6, 0) << "stored blocks only";
        // Stored length and its complement are both little-endian 16-bit values; a full block has
        // length FF FF and complement 00 00.
        const int length = z[at + 1] | z[at + 2] << 8;
        const int inverse = z[at + 3] | z[at + 4] << 8;
        EXPECT_EQ(length ^ 0xFFFF, inverse);
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
        at += 5 + static_cast<std::size_t>(length);
        ++blocks;
    }
    // The Adler-32 of the unpacked data follows the last block, big-endian, and must be the last
    // four bytes of the stream.
    EXPECT_EQ(BigEndian32(z, at), Adler32(raw));
    EXPECT_EQ(at + 4, z.size());
    return raw;
}

TEST(PngFileTest, ChecksumsMatchKnownValues) {
    EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u);
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Adler32({}), 1u);
}

TEST(PngFileTest, StoresEveryPixelAsRgbRows) {
    // 160 x 150 pixels make more raw bytes than one stored block holds.
    Image image(160, 150);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y,
                           MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                     static_cast<std::uint8_t>(x ^ y)));
        }
    }
    const std::vector<std::uint8_t> file = EncodePng(image);
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    const std::vector<Chunk> chunks = ReadChunks(file);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(BigEndian32(chunks[0].data, 0), 160u);
    EXPECT_EQ(BigEndian32(chunks[0].data, 4), 150u);
    EXPECT_EQ(std::vector<std::uint8_t>(chunks[0].data.begin() + 8, chunks[0].data.end()),
              (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // zlib requires the first two header bytes, read as one big-endian number, to be a multiple of
    // 31.
    EXPECT_EQ((chunks[1].data[0] << 8 | chunks[1].data[1]) % 31, 0) << "zlib header check";
    int blocks = 0;
    const std::vector<std::uint8_t> raw = Unstore(chunks[1].data, blocks);
    // Each row takes 1 + 160 * 3 = 481 bytes, 72150 in all, more than the 65535 one stored block
    // can hold, so exactly two blocks are expected.
    EXPECT_EQ(blocks, 2);
    ASSERT_EQ(raw.size(), 150u * (1 + 160 * 3));
    for (int y = 0; y < image.height(); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (1 + 160 * 3);
        // Filter type 0 leaves a row's bytes as the plain RGB values, so they can be compared
        // directly.
        ASSERT_EQ(raw[row], 0) << "filter byte of row " << y;
        for (int x = 0; x < image.width(); ++x) {
            const std::size_t p = row + 1 + 3 * static_cast<std::size_t>(x);
            ASSERT_EQ(MakeColor(raw[p], raw[p + 1], raw[p + 2]), image.pixel(x, y));
        }
    }
}

TEST(PngFileTest, EmptyPictureIsNotWritten) {
    EXPECT_FALSE(WritePngFile(::testing::TempDir() + "/empty.png", Image()));
}

}  // namespace
}  // namespace tessaly
