#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly {

// Inflates a zlib stream (stored, fixed and dynamic Huffman blocks; no preset dictionary). The
// checksum is not verified: the callers compare the pixels themselves.
std::optional<std::vector<std::uint8_t>> InflateZlib(std::span<const std::uint8_t> stream,
                                                     std::string* error = nullptr);

// Decodes a PNG of 8-bit RGB or RGBA pixels, not interlaced, as browsers write screenshots;
// alpha is dropped. Anything else, or a damaged file, gives no picture and a one-line reason.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace tessaly
