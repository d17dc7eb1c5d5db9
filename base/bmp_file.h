#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly {

enum class BmpRowOrder { BottomUp, TopDown };

// Decodes an uncompressed 24-bit BMP (either row order). Every header field is checked against
// the bytes actually present; a truncated or malformed file gives no picture and, when asked,
// a one-line reason.
std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

std::vector<std::uint8_t> EncodeBmp(const Image& image, BmpRowOrder order = BmpRowOrder::BottomUp);

std::optional<Image> ReadBmpFile(const std::filesystem::path& path, std::string* error = nullptr);
bool WriteBmpFile(const std::filesystem::path& path, const Image& image,
                  BmpRowOrder order = BmpRowOrder::BottomUp);

}  // namespace tessaly
