#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "base/image.h"

namespace tessaly {

// A minimal PNG writer for looking at pictures: 8-bit RGB, no filtering, and a zlib stream of
// stored (uncompressed) deflate blocks, so it needs no compression library. Files are larger
// than a real encoder's but open in every viewer.
std::vector<std::uint8_t> EncodePng(const Image& image);
bool WritePngFile(const std::filesystem::path& path, const Image& image);

// The checksums the format uses, exposed for tests.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace tessaly
