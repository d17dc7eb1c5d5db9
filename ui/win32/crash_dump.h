#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

namespace tessaly {

// A crash leaves a minidump (the system's dbghelp) in the bug-report folder for the user to
// attach to a report, and a note beside it from which the next start learns where the dump is.
// The handler runs in a process that is already broken: it allocates nothing and writes only
// into buffers prepared when it was installed.
class CrashDumps {
  public:
    static constexpr wchar_t kNoteName[] = L"last-crash.txt";

    // Makes the folder if needed and installs the process's last-chance exception handler.
    static void Install(const std::filesystem::path& folder);
    // Writes a dump of this process into the installed folder now, with the exception's record
    // when there is one, and the note naming it. False when nothing could be written.
    static bool Write(EXCEPTION_POINTERS* exception);
    // The dump the last crash left in `folder`, once: the note is removed on reading. Nothing
    // when there was no crash, or its note does not name a dump in that folder that exists.
    static std::optional<std::filesystem::path> TakeLastCrash(const std::filesystem::path& folder);
};

}  // namespace tessaly
