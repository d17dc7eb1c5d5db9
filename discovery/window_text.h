#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace tessaly {

// Sizes of the buffers window texts are read into. The terminator takes one character, so a
// title read into 250 characters keeps at most 249. Longer texts are cut, not refused, and
// matching works on what was read.
constexpr std::size_t kTitleBufferChars = 250;
constexpr std::size_t kClassBufferChars = 100;
constexpr std::size_t kChildTextBufferChars = 16768;

std::string ReadWindowTitle(const Desktop& desktop, WindowHandle window, std::size_t bufferChars);
std::string ReadWindowClass(const Desktop& desktop, WindowHandle window, std::size_t bufferChars);

// Substring test. Without case sensitivity only the ASCII letters fold: every text the
// discovery looks for is plain ASCII.
bool ContainsText(std::string_view text, std::string_view part, bool caseSensitive);

}  // namespace tessaly
