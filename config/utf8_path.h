#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

// Paths travel through the program as UTF-8 text. Windows names files in UTF-16, and there the
// narrow-text constructor and string() of std::filesystem::path go through the ANSI code page,
// which holds few of the characters a user's folder name may have ("C:\Users\Jörg" would name
// another folder). These two convert as UTF-8 on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace tessaly
