/*
 * Reads window titles and class names through the desktop, cut to the buffer size they would be
 * read into, and tests texts for substrings with optional ASCII case folding.
 */
#include "discovery/window_text.h"

#include <algorithm>

namespace tessaly {
namespace {

std::string CutToBuffer(std::string text, std::size_t bufferChars) {
    // One character is left for the terminator: a buffer of 100 keeps 99 characters, and a buffer
    // of 0 keeps none rather than wrapping to a huge size.
    const std::size_t kept = bufferChars == 0 ? 0 : bufferChars - 1;
    if (text.size() > kept) {
        text.resize(kept);
    }
    return text;
}

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ReadWindowTitle(const Desktop& desktop, WindowHandle window, std::size_t bufferChars) {
    return CutToBuffer(desktop.GetWindowTitle(window), bufferChars);
}

std::string ReadWindowClass(const Desktop& desktop, WindowHandle window, std::size_t bufferChars) {
    return CutToBuffer(desktop.GetWindowClass(window), bufferChars);
}

bool ContainsText(std::string_view text, std::string_view part, bool caseSensitive) {
    // An empty part is found in any text, even an empty one, without the folding search.
    if (caseSensitive || part.empty()) {
        return text.find(part) != std::string_view::npos;
    }
    // Only A to Z fold, so bytes of multi-byte UTF-8 sequences compare exactly.
    const auto sameLetter = [](char a, char b) { return FoldAscii(a) == FoldAscii(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) !=
           text.end();
}

}  // namespace tessaly
