#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "config/profile_io.h"

namespace tessaly {

// The only way into the settings file, "Quenlo.ini": beside the program's executable, or in the
// user's own folder when the program's folder cannot be written (the application decides). One is
// made for each load or save; it holds no open file, and every read looks at the file afresh.
class CConfig {
  public:
    static constexpr std::string_view kFileName = "Quenlo.ini";

    // The full path of the running executable: the file name after its last separator ('\' or
    // '/') is replaced by the settings file's name.
    explicit CConfig(std::string_view executablePath);
    // The settings file wherever the application placed it.
    static CConfig AtFile(const std::filesystem::path& settingsFile);
    virtual ~CConfig() = default;

    CConfig(const CConfig&) = default;
    CConfig& operator=(const CConfig&) = default;
    CConfig(CConfig&&) = default;
    CConfig& operator=(CConfig&&) = default;

    std::int32_t GetInt(std::string_view section, std::string_view key,
                        std::int32_t defaultValue) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // Each write reaches the file at once. The program ignores failures (the old file stays
    // as it was); the result is there for whoever wants it.
    bool WriteInt(std::string_view section, std::string_view key, std::int32_t value);
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Several keys in one replacement of the file: all of them are written, or none is.
    bool WriteValues(std::span<const ProfileValue> values);

    const std::filesystem::path& path() const { return path_; }

  private:
    CConfig() = default;

    std::filesystem::path path_;
};

}  // namespace tessaly
