#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessaly {

// One picture file built into the program: its name (res/<name>.bmp) and its bytes.
struct EmbeddedPicture {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// Every res/*.bmp file, sorted by name; generated at build time.
std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace tessaly
