/*
 * Holds only the settings file's path and hands every read and write to the profile functions, so
 * each call reads or rewrites the file itself.
 */
#include "config/config.h"

#include "config/profile_io.h"
#include "config/utf8_path.h"

namespace tessaly {

CConfig::CConfig(std::string_view executablePath) {
    // Everything up to and including the last slash or backslash is kept; "/opt/app/run" gives
    // "/opt/app/Quenlo.ini", and a bare "run" gives "Quenlo.ini", relative to the current folder.
    const std::size_t separator = executablePath.find_last_of("\\/");
    std::string file(separator == std::string_view::npos ? std::string_view{}
                                                         : executablePath.substr(0, separator + 1));
    file += kFileName;
    path_ = PathFromUtf8(file);
}

CConfig CConfig::AtFile(const std::filesystem::path& settingsFile) {
    CConfig config;
    config.path_ = settingsFile;
    return config;
}

std::int32_t CConfig::GetInt(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const {
    return ReadProfileInt(path_, section, key, defaultValue);
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    return ReadProfileString(path_, section, key, defaultValue);
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
    // Integers reach the file as decimal text through the string writer.
    return WriteProfileString(path_, section, key, std::to_string(value));
}

bool CConfig::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return WriteProfileString(path_, section, key, value);
}

bool CConfig::WriteValues(std::span<const ProfileValue> values) {
    return WriteProfileStrings(path_, values);
}

}  // namespace tessaly
