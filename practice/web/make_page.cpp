// tessaly-make-practice-page <page template> <module.wasm> <page.html>: writes the practice page
// with the WebAssembly module inlined as base64 in place of the template's one placeholder, so
// the page works when opened from disk (a file:// page cannot fetch the module).
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The template must hold this exactly once; main refuses a page with none or with two.
constexpr std::string_view kPlaceholder = "@PRACTICE_WASM_BASE64@";

std::optional<std::string> ReadWhole(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Binary mode passes the module's bytes to Base64 unchanged; a file that cannot be opened
    // gives nothing.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Every started group of three bytes becomes four characters, so 4 bytes reserve (4 + 2) / 3 *
    // 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // A short last group is padded with zero bytes to fill all 24 bits.
            const std::uint32_t byte = i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0;
            group = (group << 8) | byte;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // count bytes fill count + 1 sextets and the rest become '='. The bytes 0x01 0x02 give
            // group 0x010200, sextets 0, 16 and 8, and the text "AQI=".
            text += i <= count ? kDigits[(group >> (18 - 6 * i)) & 0x3F] : '=';
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tessaly-make-practice-page <page template> <module.wasm> "
                     "<page.html>\n";
        return 2;
    }
    const std::optional<std::string> page = ReadWhole(argv[1]);
    const std::optional<std::string> module = ReadWhole(argv[2]);
    if (!page || !module) {
        std::cerr << "cannot read " << (page ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    const std::size_t at = page->find(kPlaceholder);
    // The second search starts one past the first match, so any later copy of the placeholder is
    // found.
    if (at == std::string::npos || page->find(kPlaceholder, at + 1) != std::string::npos) {
        std::cerr << argv[1] << " must hold " << kPlaceholder << " exactly once\n";
        return 1;
    }
    std::string html = *page;
    html.replace(at, kPlaceholder.size(), Base64(*module));
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << html;
    // Flushing before the check makes a failed open or write show here, rather than going
    // unnoticed when out is destroyed.
    if (!out.flush()) {
        std::cerr << "cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
