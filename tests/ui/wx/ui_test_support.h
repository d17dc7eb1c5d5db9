#pragma once

#include <filesystem>
#include <functional>

namespace tessaly::test {

// Runs the wx loop until `done` answers true or `milliseconds` have passed; true when done.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 20000);
// Runs the wx loop for this long.
void PumpFor(int milliseconds);

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace tessaly::test
