/*
 * Decodes every embedded BMP once, on first request, into lookups that live for the whole process.
 * A file named by a bare number becomes a registry bitmap under that id, a file named
 * "icon_<id>_<size>" becomes an icon keyed by both numbers, and any other name is dropped.
 * ProgramResources and ProgramIcon both go through AllResources, so whichever runs first pays for
 * the decoding.
 */
#include "res/program_resources.h"

#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "base/bmp_file.h"
#include "res/embedded_pictures.h"

namespace tessaly {
namespace {

struct Resources {
    ResourceRegistry bitmaps;
    std::map<std::pair<int, int>, Image> icons;  // by id and size
};

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "12a" and "" fail; a leading minus is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "icon_<id>_<size>" gives id and size.
std::optional<std::pair<int, int>> ParseIconName(std::string_view name) {
    constexpr std::string_view kPrefix = "icon_";
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(kPrefix.size());
    const std::size_t split = name.find('_');
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> id = ParseNumber(name.substr(0, split));
    // Everything after the first underscore must be the size: "icon_128_16" gives (128, 16), while
    // "icon_128_16_x" and "icon_128_" give nothing.
    const std::optional<int> size = ParseNumber(name.substr(split + 1));
    if (!id || !size) {
        return std::nullopt;
    }
    return std::pair{*id, *size};
}

Resources DecodeAll() {
    Resources resources;
    for (const EmbeddedPicture& file : EmbeddedPictures()) {
        std::optional<Image> picture = DecodeBmp(file.bytes);
        if (!picture) {
            continue;  // the resource tests decode every file, so this cannot ship
        }
        if (const std::optional<int> id = ParseNumber(file.name)) {
            resources.bitmaps.Add(*id, std::move(*picture));
        } else if (const auto icon = ParseIconName(file.name)) {
            // If two files share an id and size, the later file in name order wins.
            resources.icons[*icon] = std::move(*picture);
        }
    }
    return resources;
}

const Resources& AllResources() {
    // A function-local static is initialised once, and concurrent first callers wait for that to
    // finish.
    static const Resources kResources = DecodeAll();
    return kResources;
}

}  // namespace

const ResourceRegistry& ProgramResources() {
    return AllResources().bitmaps;
}

const Image* ProgramIcon(int id, int size) {
    const auto& icons = AllResources().icons;
    const auto it = icons.find({id, size});
    return it == icons.end() ? nullptr : &it->second;
}

}  // namespace tessaly
