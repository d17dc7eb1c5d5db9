/*
 * Checks the program's resource registry against a table of every bitmap id and its size, the icon
 * lookup at the sizes it offers, the header fields of every embedded BMP file, and that the
 * registry and icons are the same objects on every call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "res/embedded_pictures.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

// Every bitmap resource of the program and its size.
const std::map<int, Size>& ExpectedSizes() {
    // The table is built once, on the first call, by the lambda that initialises the static.
    static const std::map<int, Size> kSizes = [] {
        std::map<int, Size> sizes;
        // Ids left out of the table, such as 170, are not bitmaps of the program.
        for (int id = 138; id <= 155; ++id) {
            sizes[id] = {90, 28};  // button faces
        }
        for (int id = 159; id <= 164; ++id) {
            sizes[id] = {90, 28};  // disabled faces
        }
        const std::pair<int, Size> others[] = {
            {156, {227, 328}}, {157, {19, 19}},  {158, {23, 23}}, {165, {20, 20}}, {166, {6, 25}},
            {167, {7, 25}},    {168, {6, 25}},   {169, {7, 25}},  {171, {10, 20}}, {172, {39, 15}},
            {173, {12, 27}},   {174, {12, 27}},  {175, {39, 15}}, {176, {16, 25}}, {177, {19, 19}},
            {178, {139, 12}},  {179, {33, 25}},  {180, {33, 22}}, {181, {33, 22}}, {182, {29, 23}},
            {184, {28, 22}},   {185, {28, 22}},  {186, {29, 23}}, {188, {28, 21}}, {189, {28, 21}},
            {190, {30, 26}},   {191, {30, 26}},  {192, {52, 7}},  {193, {52, 7}},  {194, {19, 19}},
            {195, {36, 9}},    {196, {36, 9}},   {197, {120, 8}}, {198, {90, 7}},  {199, {90, 7}},
            {200, {19, 19}},   {201, {25, 13}},  {203, {34, 9}},  {204, {34, 9}},  {205, {19, 19}},
            {206, {19, 19}},   {207, {167, 15}}, {208, {19, 19}}, {209, {19, 19}}, {210, {9, 9}},
            {211, {43, 12}},   {212, {43, 12}},  {213, {43, 12}}, {214, {43, 12}}, {215, {43, 12}},
            {216, {33, 13}},   {217, {33, 13}},  {218, {31, 22}}, {219, {31, 22}}, {986, {85, 8}},
            {987, {76, 14}},   {988, {23, 23}},  {989, {82, 9}},  {990, {83, 9}},  {991, {78, 9}},
            {992, {83, 8}},    {996, {7, 25}},   {997, {6, 25}},  {998, {7, 23}},
        };
        for (const auto& [id, size] : others) {
            sizes[id] = size;
        }
        return sizes;
    }();
    return kSizes;
}

// Little-endian; the top byte is widened to uint32 before its shift so that a value of 0x80 or
// more does not land in the sign bit of an int: bytes 01 00 00 80 give 0x80000001.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(ProgramResourcesTest, HoldsEveryBitmapAtItsSize) {
    const ResourceRegistry& resources = ProgramResources();
    // Together with the loop's Contains checks, equal counts mean the registry holds exactly the
    // table's ids.
    EXPECT_EQ(resources.size(), ExpectedSizes().size()) << "no bitmap beyond the table";
    for (const auto& [id, size] : ExpectedSizes()) {
        ASSERT_TRUE(resources.Contains(id)) << id;
        EXPECT_EQ(resources.Find(id).size(), size) << id;
    }
    // An id between the ranges yields an empty image from Find rather than failing.
    EXPECT_TRUE(resources.Find(170).empty());
}

TEST(ProgramResourcesTest, HoldsTheIconsAtTheirSizes) {
    const std::pair<int, int> icons[] = {{128, 16}, {128, 32}, {128, 48}, {133, 16}, {134, 16}};
    for (const auto& [id, size] : icons) {
        const Image* icon = ProgramIcon(id, size);
        ASSERT_NE(icon, nullptr) << id << " at " << size;
        EXPECT_EQ(icon->size(), (Size{size, size}));
    }
    // 133 exists only at 16, and 156 is a bitmap, not an icon, so both give nullptr.
    EXPECT_EQ(ProgramIcon(133, 32), nullptr);
    EXPECT_EQ(ProgramIcon(156, 16), nullptr);
}

TEST(ProgramResourcesTest, EveryFileIsAnUncompressedBottomUp24BitBitmap) {
    std::set<std::string> names;
    for (const EmbeddedPicture& file : EmbeddedPictures()) {
        names.insert(std::string(file.name));
        // 54 bytes are the 14-byte file header plus the 40-byte info header, so every offset read
        // below lies inside the file.
        ASSERT_GE(file.bytes.size(), 54u) << file.name;
        EXPECT_EQ(file.bytes[0], 'B') << file.name;
        EXPECT_EQ(file.bytes[1], 'M') << file.name;
        EXPECT_EQ(file.bytes[28] | file.bytes[29] << 8, 24) << file.name << ": bits per pixel";
        EXPECT_EQ(Read32(file.bytes, 30), 0u) << file.name << ": compression";
        // The height at offset 22 is signed: positive means rows stored bottom-up, negative
        // top-down; the upper bound rejects absurd heights.
        EXPECT_LT(static_cast<std::int32_t>(Read32(file.bytes, 22)), 1 << 20) << file.name;
        EXPECT_GT(static_cast<std::int32_t>(Read32(file.bytes, 22)), 0)
            << file.name << ": rows bottom-up";
    }
    // Five files beyond the bitmap table; since the set counts a repeated name once, a duplicate
    // shows up as a shortfall.
    EXPECT_EQ(names.size(), ExpectedSizes().size() + 5);
}

TEST(ProgramResourcesTest, IsTheSameRegistryOnEveryCall) {
    // Comparing addresses shows that the registry and the icons are kept, not rebuilt on each
    // call.
    EXPECT_EQ(&ProgramResources(), &ProgramResources());
    EXPECT_EQ(ProgramIcon(128, 16), ProgramIcon(128, 16));
}

}  // namespace
}  // namespace tessaly
