#include "base/bmp_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace tessaly {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Larger pictures than this are not screens or templates; refusing them keeps a hostile header
// from asking for gigabytes.
constexpr std::int64_t kMaxDimension = 1 << 15;

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Write16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Write32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

std::size_t PaddedStride(std::int64_t width) {
    return static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
}

std::optional<Image> Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) {
        return Fail(error, "file too short for BMP headers");
    }
    if (bytes[0] != 'B' || bytes[1] != 'M') {
        return Fail(error, "not a BMP file (no BM signature)");
    }
    const std::uint32_t fileSize = Read32(bytes, 2);
    if (fileSize > bytes.size()) {
        return Fail(error, "file is truncated (shorter than its header says)");
    }
    const std::uint32_t pixelOffset = Read32(bytes, 10);
    const std::uint32_t infoSize = Read32(bytes, 14);
    // 40 is the classic header; 52, 56, 108 and 124 are its extensions, with the same first
    // 40 bytes. The older 12-byte core header has no 24-bit uncompressed pictures in practice.
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) {
        return Fail(error, "unsupported BMP info header size");
    }
    if (kFileHeaderSize + infoSize > bytes.size()) {
        return Fail(error, "file is truncated inside the info header");
    }
    const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
    const auto rawHeight = static_cast<std::int32_t>(Read32(bytes, 22));
    const std::uint16_t planes = Read16(bytes, 26);
    const std::uint16_t bitCount = Read16(bytes, 28);
    const std::uint32_t compression = Read32(bytes, 30);
    const std::uint32_t colorsUsed = Read32(bytes, 46);

    if (planes != 1) {
        return Fail(error, "BMP plane count is not 1");
    }
    if (bitCount != 24) {
        return Fail(error, "only 24-bit BMP pictures are supported");
    }
    if (compression != 0) {
        return Fail(error, "compressed BMP pictures are not supported");
    }
    if (colorsUsed > 256) {
        return Fail(error, "BMP colour table size is out of range");
    }
    const std::int64_t height = rawHeight < 0 ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        return Fail(error, "BMP picture size is out of range");
    }
    if (pixelOffset < kFileHeaderSize + infoSize + colorsUsed * 4) {
        return Fail(error, "BMP pixel data overlaps its headers");
    }
    const std::size_t stride = PaddedStride(width);
    const std::uint64_t needed =
        static_cast<std::uint64_t>(pixelOffset) +
        static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(height);
    if (needed > bytes.size()) {
        return Fail(error, "file is truncated inside the pixel data");
    }

    Image image(width, static_cast<int>(height));
    const bool topDown = rawHeight < 0;
    for (int y = 0; y < image.height(); ++y) {
        const int storedRow = topDown ? y : image.height() - 1 - y;
        const std::uint8_t* src =
            bytes.data() + pixelOffset + static_cast<std::size_t>(storedRow) * stride;
        std::memcpy(image.row(y), src, image.stride());
    }
    return image;
}

std::vector<std::uint8_t> EncodeBmp(const Image& image, BmpRowOrder order) {
    const std::size_t stride = PaddedStride(image.width());
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height());
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Write32(out, static_cast<std::uint32_t>(offset + pixelBytes));
    Write32(out, 0);
    Write32(out, offset);
    Write32(out, kInfoHeaderSize);
    Write32(out, static_cast<std::uint32_t>(image.width()));
    const std::int32_t height = order == BmpRowOrder::TopDown ? -image.height() : image.height();
    Write32(out, static_cast<std::uint32_t>(height));
    Write16(out, 1);
    Write16(out, 24);
    Write32(out, 0);
    Write32(out, static_cast<std::uint32_t>(pixelBytes));
    Write32(out, 2835);  // 72 dpi
    Write32(out, 2835);
    Write32(out, 0);
    Write32(out, 0);
    for (int i = 0; i < image.height(); ++i) {
        const int y = order == BmpRowOrder::TopDown ? i : image.height() - 1 - i;
        const std::uint8_t* row = image.row(y);
        out.insert(out.end(), row, row + image.stride());
        out.resize(out.size() + (stride - image.stride()), 0);
    }
    return out;
}

std::optional<Image> ReadBmpFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fail(error, "cannot open file");
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return DecodeBmp(bytes, error);
}

bool WriteBmpFile(const std::filesystem::path& path, const Image& image, BmpRowOrder order) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(image, order);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace tessaly
