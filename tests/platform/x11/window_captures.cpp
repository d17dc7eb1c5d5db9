/*
 * Reads a stored window capture from the folder named by TESSALY_X11_CAPTURES and decodes it as
 * PNG.
 */
#include "window_captures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "png_read.h"

namespace tessaly {

Image LoadWindowCapture(const std::string& name) {
    std::ifstream file(std::filesystem::path(TESSALY_X11_CAPTURES) / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::string error;
    std::optional<Image> picture = DecodePng(bytes, &error);
    // A non-fatal check, so the caller still gets a picture, empty when decoding fails, and the
    // test goes on.
    EXPECT_TRUE(picture.has_value()) << name << ": " << error;
    return picture.value_or(Image());
}

}  // namespace tessaly
