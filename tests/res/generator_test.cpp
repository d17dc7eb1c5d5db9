/*
 * Checks that the pictures the generator draws, encoded as bottom-up BMP, equal the checked-in
 * files byte for byte, and that the resource directory holds no .bmp file the generator does not
 * draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/bmp_file.h"
#include "pictures/pictures.h"

namespace tessaly {
namespace {

const std::filesystem::path kResDir = TESSALY_RES_SOURCE_DIR;

// A missing or unreadable file gives an empty vector, which then fails the comparison.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The checked-in files are exactly what the generator draws today; after changing a picture,
// run the tessaly-update-res target and commit res/.
TEST(PictureGeneratorTest, ReproducesTheCheckedInFilesByteForByte) {
    std::set<std::string> drawn;
    for (const NamedPicture& picture : DrawAllPictures()) {
        // Two pictures with one name would claim the same file.
        ASSERT_TRUE(drawn.insert(picture.name).second) << "two pictures named " << picture.name;
        const std::filesystem::path file = kResDir / (picture.name + ".bmp");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_TRUE(ReadFile(file) == EncodeBmp(picture.image, BmpRowOrder::BottomUp))
            << picture.name << ".bmp differs from the generator's picture";
    }
    // This second pass catches stale files that no picture produces any more.
    for (const auto& entry : std::filesystem::directory_iterator(kResDir)) {
        if (entry.path().extension() == ".bmp") {
            EXPECT_TRUE(drawn.contains(entry.path().stem().string()))
                << entry.path() << " is not made by the generator";
        }
    }
}

}  // namespace
}  // namespace tessaly
