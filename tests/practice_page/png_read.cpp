/*
 * Decodes PNG screenshots into Images. DecodePng walks the chunks: it keeps the IHDR size and
 * bytes per pixel, joins the data of every IDAT chunk and stops at IEND. It then inflates the
 * joined data with InflateZlib and undoes each row's filter before copying each pixel's RGB,
 * dropping any alpha. InflateZlib reads deflate blocks through a BitReader and builds canonical
 * Huffman codes, either the fixed ones or ones read from the block itself; InflateBlock then
 * expands literals and back-references into one growing output. Only 8-bit, non-interlaced RGB or
 * RGBA pictures are accepted, and a failure returns nothing plus a reason when error is non-null.
 */
#include "png_read.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace tessaly {
namespace {

// Deflate codes are at most 15 bits long; the counts and offsets arrays are sized from this.
constexpr int kMaxCodeBits = 15;
// A screenshot of any sensible window is far below this; it stops a damaged length field from
// asking for gigabytes.
constexpr std::size_t kMaxInflated = std::size_t{1} << 28;
// 1 << 15 = 32768 pixels per side, which keeps width * pixelBytes small and the later casts of
// width and height to int in range.
constexpr std::int64_t kMaxDimension = 1 << 15;

// Sets the reason only when the caller gave somewhere to put it, and returns an empty optional of
// whichever type the caller returns, so each failure is one return statement.
template <class T>
std::optional<T> Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

// Deflate's bit order: bits are taken from the lowest bit of each byte upwards.
class BitReader {
  public:
    // The reader does not own the bytes; they must outlive it.
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    // The first bit read becomes the lowest bit of the result: a byte 0b00000110 read with Bits(2)
    // yields 0 then 1, so 2. Bits(0) returns 0 without touching the data, which the zero-extra-bit
    // length and distance codes rely on.
    std::optional<int> Bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (byte_ >= data_.size()) {
                return std::nullopt;
            }
            value |= ((data_[byte_] >> bit_) & 1) << i;
            if (++bit_ == 8) {
                bit_ = 0;
                ++byte_;
            }
        }
        return value;
    }

    // The bytes from the next whole byte on; taking them moves past them.
    std::optional<std::span<const std::uint8_t>> AlignedBytes(std::size_t count) {
        // Stored blocks start on a byte boundary, so the rest of a partly read byte is skipped.
        if (bit_ != 0) {
            bit_ = 0;
            ++byte_;
        }
        // byte_ is checked against the size first so that data_.size() - byte_ cannot wrap around.
        if (byte_ > data_.size() || data_.size() - byte_ < count) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> bytes = data_.subspan(byte_, count);
        byte_ += count;
        return bytes;
    }

  private:
    std::span<const std::uint8_t> data_;
    // byte_ and bit_ together give the read position; bit_ 0 is the lowest bit of the byte.
    std::size_t byte_ = 0;
    int bit_ = 0;
};

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
struct HuffmanCode {
    // counts[0] counts the unused symbols (length 0) and plays no part in decoding.
    std::array<int, kMaxCodeBits + 1> counts{};
    std::vector<int> symbols;
};

// False when the lengths ask for more codes than the bits allow. Incomplete codes are kept: a
// block with a single distance code is valid.
bool BuildCode(HuffmanCode& code, std::span<const std::uint8_t> lengths) {
    code.counts.fill(0);
    for (const std::uint8_t length : lengths) {
        ++code.counts[length];
    }
    // left is the number of codes still free at each length: it doubles per extra bit and loses
    // the codes used. For lengths {1,2,2}: length 1 leaves 2 - 1 = 1, length 2 leaves 2 - 2 = 0.
    // For {1,1,1}: 2 - 3 = -1, so false.
    int left = 1;
    for (int length = 1; length <= kMaxCodeBits; ++length) {
        left = left * 2 - code.counts[length];
        if (left < 0) {
            return false;
        }
    }
    // offsets[length] is where that length's symbols begin in symbols; filling in ascending symbol
    // order gives the canonical order within each length.
    std::array<int, kMaxCodeBits + 2> offsets{};
    for (int length = 1; length <= kMaxCodeBits; ++length) {
        offsets[length + 1] = offsets[length] + code.counts[length];
    }
    code.symbols.assign(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] != 0) {
            code.symbols[offsets[lengths[symbol]]++] = static_cast<int>(symbol);
        }
    }
    return true;
}

// Reads one bit at a time, highest code bit first, and at each length checks whether value lies
// within that length's codes [first, first + count). For lengths {1,2,2} on symbols A, B, C the
// codes are 0, 10 and 11. Reading 1 then 1: at length 1 the value is 1, which is not below 1. Then
// first becomes 2 and index 1, and at length 2 the value is 3, and 3 - 2 = 1 < 2 selects
// symbols[2], C.
std::optional<int> DecodeSymbol(BitReader& in, const HuffmanCode& code) {
    int value = 0;  // the bits read so far, first bit highest
    int first = 0;  // the first code of the current length
    int index = 0;  // where the current length's symbols start
    for (int length = 1; length <= kMaxCodeBits; ++length) {
        const std::optional<int> bit = in.Bits(1);
        if (!bit) {
            return std::nullopt;
        }
        value |= *bit;
        const int count = code.counts[length];
        if (value - first < count) {
            return code.symbols[index + value - first];
        }
        index += count;
        first = (first + count) * 2;
        value *= 2;
    }
    // Fifteen bits with no match happens only with an incomplete code: those bits name no symbol.
    return std::nullopt;
}

// Length symbol 257 + i copies kLengthBase[i] bytes plus kLengthExtra[i] extra bits. Symbol 265 (i
// = 8) has base 11 and one extra bit, so it copies 11 or 12.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance symbol i reaches kDistanceBase[i] plus kDistanceExtra[i] extra bits back. Symbol 4 has
// base 5 and one bit, so it reaches 5 or 6 back.
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// One block's literals and copies, up to its end-of-block symbol.
bool InflateBlock(BitReader& in, const HuffmanCode& literals, const HuffmanCode& distances,
                  std::vector<std::uint8_t>& out) {
    for (;;) {
        const std::optional<int> symbol = DecodeSymbol(in, literals);
        if (!symbol) {
            return false;
        }
        if (*symbol < 256) {
            // The size limit is checked before every byte added, so a damaged stream cannot grow
            // the output past kMaxInflated.
            if (out.size() >= kMaxInflated) {
                return false;
            }
            out.push_back(static_cast<std::uint8_t>(*symbol));
            continue;
        }
        if (*symbol == 256) {
            return true;
        }
        // Length symbols run from 257 to 285; 286 and 287, which the fixed code can produce, fail
        // here.
        const auto lengthIndex = static_cast<std::size_t>(*symbol - 257);
        if (lengthIndex >= kLengthBase.size()) {
            return false;
        }
        const std::optional<int> lengthExtra = in.Bits(kLengthExtra[lengthIndex]);
        const std::optional<int> distanceSymbol = DecodeSymbol(in, distances);
        // The range check keeps the distance table lookups within their 30 entries.
        if (!lengthExtra || !distanceSymbol ||
            static_cast<std::size_t>(*distanceSymbol) >= kDistanceBase.size()) {
            return false;
        }
        const auto distanceIndex = static_cast<std::size_t>(*distanceSymbol);
        const std::optional<int> distanceExtra = in.Bits(kDistanceExtra[distanceIndex]);
        if (!distanceExtra) {
            return false;
        }
        const auto length = static_cast<std::size_t>(kLengthBase[lengthIndex] + *lengthExtra);
        const auto distance =
            static_cast<std::size_t>(kDistanceBase[distanceIndex] + *distanceExtra);
        // out holds every earlier block's output, so a copy may reach back into previous blocks
        // but never before the first byte.
        if (distance > out.size() || out.size() + length > kMaxInflated) {
            return false;
        }
        // Byte by byte: a copy may overlap the bytes it produces.
        for (std::size_t i = 0; i < length; ++i) {
            // With distance 1 and length 4 after a single 'a', each step copies the byte just
            // written, giving 'aaaaa'.
            out.push_back(out[out.size() - distance]);
        }
    }
}

// Literals 0-143 get 8 bits, 144-255 get 9, 256-279 get 7 and 280-287 get 8; all 30 distances get
// 5. Neither set asks for more codes than the bits allow, so BuildCode cannot fail here.
void FixedCodes(HuffmanCode& literals, HuffmanCode& distances) {
    std::array<std::uint8_t, 288> literalLengths{};
    for (std::size_t symbol = 0; symbol < literalLengths.size(); ++symbol) {
        literalLengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    std::array<std::uint8_t, 30> distanceLengths{};
    distanceLengths.fill(5);
    BuildCode(literals, literalLengths);
    BuildCode(distances, distanceLengths);
}

bool DynamicCodes(BitReader& in, HuffmanCode& literals, HuffmanCode& distances) {
    // The three header fields give 257-288 literal lengths, 1-32 distance lengths and 4-19
    // code-length lengths; the first two are capped at 286 and 30 below.
    const std::optional<int> literalCount = in.Bits(5);
    const std::optional<int> distanceCount = in.Bits(5);
    const std::optional<int> lengthCodeCount = in.Bits(4);
    if (!literalCount || !distanceCount || !lengthCodeCount) {
        return false;
    }
    const int literalTotal = *literalCount + 257;
    const int distanceTotal = *distanceCount + 1;
    if (literalTotal > 286 || distanceTotal > 30) {
        return false;
    }
    // The code-length lengths arrive in this fixed order; those not sent stay zero, meaning
    // unused.
    constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengths{};
    for (int i = 0; i < *lengthCodeCount + 4; ++i) {
        const std::optional<int> length = in.Bits(3);
        if (!length) {
            return false;
        }
        codeLengths[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(i)])] =
            static_cast<std::uint8_t>(*length);
    }
    // This code decodes the run-length alphabet: 0-15 are lengths, 16 repeats the previous length
    // 3-6 times, 17 writes 3-10 zeros and 18 writes 11-138 zeros.
    HuffmanCode lengthCode;
    if (!BuildCode(lengthCode, codeLengths)) {
        return false;
    }
    std::vector<std::uint8_t> lengths;
    const auto total = static_cast<std::size_t>(literalTotal + distanceTotal);
    while (lengths.size() < total) {
        const std::optional<int> symbol = DecodeSymbol(in, lengthCode);
        if (!symbol) {
            return false;
        }
        if (*symbol < 16) {
            lengths.push_back(static_cast<std::uint8_t>(*symbol));
            continue;
        }
        // The defaults serve symbol 18: seven bits plus 11 gives 11 to 138 zeros.
        std::uint8_t repeated = 0;
        int countBits = 7;
        int countBase = 11;
        if (*symbol == 16) {
            // A 16 at the very start has no earlier length to repeat.
            if (lengths.empty()) {
                return false;
            }
            repeated = lengths.back();
            countBits = 2;
            countBase = 3;
        } else if (*symbol == 17) {
            countBits = 3;
            countBase = 3;
        }
        const std::optional<int> extra = in.Bits(countBits);
        const std::optional<int> times =
            extra ? std::optional<int>(*extra + countBase) : std::nullopt;
        // A run may cross from the literal lengths into the distance lengths, which is why both
        // are read as one sequence, but it may not overrun the total.
        if (!times || lengths.size() + static_cast<std::size_t>(*times) > total) {
            return false;
        }
        lengths.insert(lengths.end(), static_cast<std::size_t>(*times), repeated);
    }
    const std::span<const std::uint8_t> all(lengths);
    const auto literalSpan = all.first(static_cast<std::size_t>(literalTotal));
    // Symbol 256 ends every block; without a code for it InflateBlock could never return true.
    if (literalSpan[256] == 0) {
        return false;  // a block without an end
    }
    return BuildCode(literals, literalSpan) &&
           BuildCode(distances, all.subspan(static_cast<std::size_t>(literalTotal)));
}

// The caller ensures four bytes exist at at.
std::uint32_t ReadBig32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// Picks whichever neighbour is closest to left + up - upLeft, with ties going to left, then up.
// For left 10, up 20 and upLeft 15 the estimate is 15, the distances are 5, 5 and 0, so upLeft
// wins.
std::uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter in place; previous is the row above, already unfiltered (zeros for
// the first row).
bool Unfilter(int filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> previous,
              std::size_t pixelBytes) {
    // left and upLeft belong to the same channel one pixel back and are zero within the first
    // pixel. Filter 3's average rounds down.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous[i];
        const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int predicted = 0;
        switch (filter) {
            case 0:
                predicted = 0;
                break;
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = up;
                break;
            case 3:
                predicted = (left + up) / 2;
                break;
            case 4:
                predicted = Paeth(left, up, upLeft);
                break;
            default:
                return false;
        }
        // The sum wraps modulo 256, as the filters are defined.
        row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> InflateZlib(std::span<const std::uint8_t> stream,
                                                     std::string* error) {
    using Result = std::vector<std::uint8_t>;
    if (stream.size() < 2) {
        return Fail<Result>(error, "zlib stream too short");
    }
    // The low nibble of the first byte must be 8 (deflate), and the two bytes read as a big-endian
    // number must be a multiple of 31; 0x78 0x9C is 30876 = 31 * 996.
    const int header = stream[0] * 256 + stream[1];
    if ((stream[0] & 0x0F) != 8 || header % 31 != 0) {
        return Fail<Result>(error, "not a deflate zlib stream");
    }
    // Bit 0x20 of the second byte announces a preset dictionary.
    if ((stream[1] & 0x20) != 0) {
        return Fail<Result>(error, "zlib preset dictionaries are not supported");
    }
    BitReader in(stream.subspan(2));
    std::vector<std::uint8_t> out;
    for (;;) {
        // Each block starts with its final-block bit, then a two-bit type.
        const std::optional<int> last = in.Bits(1);
        const std::optional<int> type = in.Bits(2);
        if (!last || !type) {
            return Fail<Result>(error, "deflate stream ends inside a block header");
        }
        if (*type == 0) {
            const auto header4 = in.AlignedBytes(4);
            if (!header4) {
                return Fail<Result>(error, "deflate stream ends inside a stored block");
            }
            // LEN is little-endian and NLEN must be its ones' complement, so a LEN of 5 needs an
            // NLEN of 0xFFFA.
            const auto length = static_cast<std::size_t>((*header4)[0] | ((*header4)[1] << 8));
            const auto check = static_cast<std::size_t>((*header4)[2] | ((*header4)[3] << 8));
            const auto bytes = in.AlignedBytes(length);
            if ((length ^ 0xFFFF) != check || !bytes || out.size() + length > kMaxInflated) {
                return Fail<Result>(error, "damaged stored block");
            }
            out.insert(out.end(), bytes->begin(), bytes->end());
        } else if (*type == 1 || *type == 2) {
            // Each compressed block carries or implies its own codes, so they are rebuilt for
            // every block.
            HuffmanCode literals;
            HuffmanCode distances;
            if (*type == 1) {
                FixedCodes(literals, distances);
            } else if (!DynamicCodes(in, literals, distances)) {
                return Fail<Result>(error, "damaged Huffman code table");
            }
            if (!InflateBlock(in, literals, distances, out)) {
                return Fail<Result>(error, "damaged compressed block");
            }
        } else {
            return Fail<Result>(error, "reserved deflate block type");
        }
        // Only the block marked last ends the stream; any bytes after it are not read.
        if (*last == 1) {
            return out;
        }
    }
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    // The fixed eight-byte PNG signature.
    constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
    if (bytes.size() < kSignature.size() ||
        std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        return Fail<Image>(error, "not a PNG file (no signature)");
    }
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::size_t pixelBytes = 0;
    bool ended = false;
    std::vector<std::uint8_t> compressed;
    // The loop runs until IEND; at never passes the end of bytes because each chunk's length is
    // checked before at moves.
    for (std::size_t at = kSignature.size(); !ended;) {
        // Every chunk has 12 bytes around its data: its length, its type and a trailing CRC.
        if (bytes.size() - at < 12) {
            return Fail<Image>(error, "PNG file ends inside a chunk header");
        }
        const std::uint32_t length = ReadBig32(bytes, at);
        const std::span<const std::uint8_t> type = bytes.subspan(at + 4, 4);
        // Written as a subtraction so that a huge length field cannot overflow the sum.
        if (bytes.size() - at - 12 < length) {
            return Fail<Image>(error, "PNG chunk longer than the file");
        }
        const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
        at += 12 + static_cast<std::size_t>(length);
        const auto is = [&](const char* name) { return std::memcmp(type.data(), name, 4) == 0; };
        if (is("IHDR")) {
            if (length != 13) {
                return Fail<Image>(error, "damaged PNG header");
            }
            width = ReadBig32(data, 0);
            height = ReadBig32(data, 4);
            // Colour type 2 is RGB and 6 is RGBA.
            const int depth = data[8];
            const int colorType = data[9];
            if (depth != 8 || (colorType != 2 && colorType != 6)) {
                return Fail<Image>(error, "only 8-bit RGB and RGBA PNG pictures are supported");
            }
            // The compression, filter and interlace methods must all be 0.
            if (data[10] != 0 || data[11] != 0 || data[12] != 0) {
                return Fail<Image>(error, "unsupported PNG compression, filter or interlace");
            }
            pixelBytes = colorType == 2 ? 3 : 4;
        } else if (is("IDAT")) {
            // The IDAT chunks together form one zlib stream that may be split anywhere.
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (is("IEND")) {
            ended = true;
        }
    }
    // pixelBytes stays 0 only if no IHDR was seen.
    if (pixelBytes == 0) {
        return Fail<Image>(error, "PNG file without a header chunk");
    }
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
        return Fail<Image>(error, "PNG picture size is out of range");
    }
    std::optional<std::vector<std::uint8_t>> raw = InflateZlib(compressed, error);
    if (!raw) {
        return std::nullopt;
    }
    // Each raw row is one filter byte followed by rowBytes; a 100-pixel RGBA row takes 1 + 400 =
    // 401 bytes. Longer data is accepted and its surplus ignored.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
    if (raw->size() < static_cast<std::size_t>(height) * (rowBytes + 1)) {
        return Fail<Image>(error, "PNG pixel data is shorter than the picture");
    }
    Image image(static_cast<int>(width), static_cast<int>(height));
    // Zeros stand in for the row above the first row.
    std::vector<std::uint8_t> previous(rowBytes, 0);
    for (int y = 0; y < image.height(); ++y) {
        const std::span<std::uint8_t> line(
            raw->data() + static_cast<std::size_t>(y) * (rowBytes + 1), rowBytes + 1);
        const std::span<std::uint8_t> row = line.subspan(1);
        if (!Unfilter(line[0], row, previous, pixelBytes)) {
            return Fail<Image>(error, "unknown PNG row filter");
        }
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t* p = row.data() + static_cast<std::size_t>(x) * pixelBytes;
            // In RGBA pictures the fourth byte, alpha, is dropped.
            image.setPixel(x, y, MakeColor(p[0], p[1], p[2]));
        }
        // The next row's filters refer to this row's unfiltered bytes, so previous is copied only
        // after Unfilter.
        previous.assign(row.begin(), row.end());
    }
    return image;
}

}  // namespace tessaly
