// tessaly-practice-page-check <screenshot.png> <difficulty> <seed> [<native.png>]: compares a
// browser's screenshot of the practice page with the page the native game draws for the same
// difficulty and seed before any input (the lobby), pixel for pixel, and prints what differs.
// Optionally writes the native picture beside it for a look. Exit status 0 when they match.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "paint/png_file.h"
#include "png_read.h"
#include "practice/game/game_play.h"

namespace {

using tessaly::Color;
using tessaly::Image;

// A browser may round a colour by one step when it converts the canvas for the screen.
constexpr int kChannelTolerance = 2;

int ChannelDifference(Color a, Color b) {
    const int red = std::abs(tessaly::RedOf(a) - tessaly::RedOf(b));
    const int green = std::abs(tessaly::GreenOf(a) - tessaly::GreenOf(b));
    const int blue = std::abs(tessaly::BlueOf(a) - tessaly::BlueOf(b));
    return std::max(red, std::max(green, blue));
}

std::string Rgb(Color c) {
    return "(" + std::to_string(tessaly::RedOf(c)) + "," + std::to_string(tessaly::GreenOf(c)) +
           "," + std::to_string(tessaly::BlueOf(c)) + ")";
}

bool ParseInt(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    long long difficulty = 0;
    long long seed = 0;
    if ((argc != 4 && argc != 5) || !ParseInt(argv[2], difficulty) || !ParseInt(argv[3], seed)) {
        std::cerr << "usage: tessaly-practice-page-check <screenshot.png> <difficulty> <seed> "
                     "[<native.png>]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<Image> shot = tessaly::DecodePng(bytes, &error);
    if (!shot) {
        std::cerr << "cannot read the screenshot " << argv[1] << ": " << error << "\n";
        return 1;
    }

    const tessaly::PracticeGame game(static_cast<int>(difficulty),
                                     static_cast<std::uint32_t>(seed));
    const Image native = game.Render();
    if (argc == 5 && !tessaly::WritePngFile(argv[4], native)) {
        std::cerr << "cannot write " << argv[4] << "\n";
        return 1;
    }
    if (shot->size() != native.size()) {
        std::cerr << "screenshot is " << shot->width() << " x " << shot->height()
                  << ", the page is " << native.width() << " x " << native.height() << "\n";
        return 1;
    }

    int differing = 0;
    int largest = 0;
    for (int y = 0; y < native.height(); ++y) {
        for (int x = 0; x < native.width(); ++x) {
            const int difference = ChannelDifference(shot->pixel(x, y), native.pixel(x, y));
            largest = std::max(largest, difference);
            if (difference <= kChannelTolerance) {
                continue;
            }
            if (++differing <= 10) {
                std::cerr << "pixel (" << x << "," << y << "): screenshot "
                          << Rgb(shot->pixel(x, y)) << ", native " << Rgb(native.pixel(x, y))
                          << "\n";
            }
        }
    }
    std::cout << native.width() << " x " << native.height() << " compared, " << differing
              << " pixels differ by more than " << kChannelTolerance
              << ", largest channel difference " << largest << "\n";
    return differing == 0 ? 0 : 1;
}
