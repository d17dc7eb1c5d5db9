/*
 * Encodes an Image as an uncompressed PNG. Pixel rows become RGB scanlines, each led by filter
 * byte 0. They are wrapped in a zlib stream of stored deflate blocks and framed as IHDR, IDAT and
 * IEND chunks, each closed by a CRC-32. Crc32 and Adler32 supply the chunk and zlib checksums, and
 * the CRC table is built once, on first use.
 */
#include "paint/png_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace tessaly {
namespace {

// A stored block's length field is 16 bits, so no block can hold more.
constexpr std::size_t kMaxStoredBlock = 65535;

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // Table-driven reflected CRC-32 with the polynomial PNG uses.
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> data) {
    // The length counts the data only. The CRC covers type and data but not the length, hence
    // typeStart.
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian32(out, Crc32(std::span(out).subspan(typeStart)));
}

// The zlib stream: header, stored deflate blocks, Adler-32 of the raw bytes.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> raw) {
    // Deflate with a 32K window; 0x7801 is a multiple of 31, as the zlib header check requires.
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    // do-while, so empty input still yields one final empty block.
    do {
        const std::size_t length = std::min(raw.size() - at, kMaxStoredBlock);
        const bool last = at + length == raw.size();
        // Bit 0 marks the final block; type bits 00 mean stored, and the output is already
        // byte-aligned.
        out.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(length);
        // LEN and NLEN are little-endian, and NLEN is LEN's ones' complement.
        const auto nlen = static_cast<std::uint16_t>(~len);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                    static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    PutBigEndian32(out, Adler32(raw));
    return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> kTable = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing after each byte keeps a and b below 65521, so nothing overflows.
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.height()) * (image.stride() + 1));
    for (int y = 0; y < image.height(); ++y) {
        raw.push_back(0);  // filter type None
        const std::uint8_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t* bgr = row + x * Image::kBytesPerPixel;
            // The image's three bytes are reversed into PNG's red, green, blue order.
            raw.insert(raw.end(), {bgr[2], bgr[1], bgr[0]});
        }
    }
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(image.width()));
    PutBigEndian32(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePngFile(const std::filesystem::path& path, const Image& image) {
    // PNG needs a positive width and height.
    if (image.empty()) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Failing to open the file or to write it leaves the stream failed, so both give false.
    return static_cast<bool>(file);
}

}  // namespace tessaly
