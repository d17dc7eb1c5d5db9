// Feeds arbitrary bytes to the settings-file reader and writer: every read must answer, the
// untouched text must come back byte for byte, and a written value must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "base/utf16.h"
#include "config/config.h"
#include "config/profile_document.h"
#include "config/profile_encoding.h"
#include "config/program_settings.h"

namespace {

namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// One folder for the whole run, removed when the fuzzer exits.
class FuzzFolder {
  public:
    FuzzFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("tessaly-profile-fuzz-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void CheckDocument(std::string_view bytes) {
    const std::string text = tessaly::ProfileDocument::Parse(bytes).Serialize();
    // A Unicode file loses only an odd final byte, which holds no character.
    const bool unicode = bytes.starts_with("\xFF\xFE");
    const std::size_t kept = unicode ? bytes.size() - (bytes.size() % 2) : bytes.size();
    Require(text == bytes.substr(0, kept));
}

// A Unicode file's text reaches the program as UTF-8 and goes back as the same units, whatever
// they are (lone surrogates included).
void CheckUnicodeText(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    Require(tessaly::Utf16FromUtf8(tessaly::Utf8FromUtf16(units)) == units);
}

void ReadEverything(const tessaly::CConfig& config, std::string_view bytes) {
    // Names taken from the input itself reach sections and keys that fixed names never would.
    const std::string_view section = bytes.substr(0, 8);
    const std::string_view key = bytes.size() > 8 ? bytes.substr(8, 8) : std::string_view{};
    const std::string_view names[][2] = {
        {"SPEED", "PlaySpeed:"}, {"SOUND", "SoundFile:"}, {"S", "k"}, {"", ""}, {section, key}};
    for (const auto& [sectionName, keyName] : names) {
        static_cast<void>(config.GetInt(sectionName, keyName, 17));
        Require(config.GetString(sectionName, keyName, "default").size() <= 32766);
    }
    const tessaly::ProgramSettings settings = tessaly::LoadSettings(config);
    Require(settings.PlaySpeed >= 1 && settings.PlaySpeed <= 10);
    Require(settings.PlayTime >= 6 || settings.AlwaysPlayAgain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDocument(bytes);
    CheckUnicodeText(bytes);

    tessaly::CConfig config((folder.path() / "tessaly").string());
    {
        std::ofstream out(config.path(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ReadEverything(config, bytes);

    const std::string value = "v" + std::to_string(size);
    Require(config.WriteString("SOUND", "SoundFile:", value));
    Require(config.GetString("sound", "soundfile:", "") == value);
    Require(tessaly::LoadSettings(config).SoundFile == value);
    ReadEverything(config, bytes);
    return 0;
}
