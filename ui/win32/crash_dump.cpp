#include "ui/win32/crash_dump.h"

// windows.h first: dbghelp.h needs its types.
#include <dbghelp.h>

#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace tessaly {

namespace {

// The folder, with a final separator, copied here at installation: the handler must not build
// strings on a heap that may be what broke.
wchar_t g_folder[MAX_PATH] = {};
wchar_t g_dumpPath[MAX_PATH + 64] = {};
wchar_t g_notePath[MAX_PATH + 64] = {};

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
    CrashDumps::Write(exception);
    // The system's own crash handling (Windows Error Reporting) still follows.
    return EXCEPTION_CONTINUE_SEARCH;
}

struct CloseFile {
    HANDLE file;
    ~CloseFile() { CloseHandle(file); }
};

}  // namespace

void CrashDumps::Install(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::wstring text = folder.wstring();
    if (!text.empty() && text.back() != L'\\' && text.back() != L'/') {
        text += L'\\';
    }
    if (text.size() >= std::size(g_folder)) {
        return;  // a dump that cannot be named is not written
    }
    text.copy(g_folder, text.size());
    g_folder[text.size()] = L'\0';
    std::swprintf(g_notePath, std::size(g_notePath), L"%ls%ls", g_folder, kNoteName);
    SetUnhandledExceptionFilter(OnUnhandledException);
}

bool CrashDumps::Write(EXCEPTION_POINTERS* exception) {
    if (g_folder[0] == L'\0') {
        return false;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::swprintf(g_dumpPath, std::size(g_dumpPath), L"%lscrash-%04u%02u%02u-%02u%02u%02u.dmp",
                  g_folder, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    HANDLE dump = CreateFileW(g_dumpPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (dump == INVALID_HANDLE_VALUE) {
        return false;
    }
    MINIDUMP_EXCEPTION_INFORMATION information{GetCurrentThreadId(), exception, FALSE};
    bool written = false;
    {
        const CloseFile closing{dump};
        written = MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), dump,
                                    MiniDumpNormal, exception != nullptr ? &information : nullptr,
                                    nullptr, nullptr) != FALSE;
    }
    if (!written) {
        DeleteFileW(g_dumpPath);
        return false;
    }
    HANDLE note = CreateFileW(g_notePath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (note != INVALID_HANDLE_VALUE) {
        const CloseFile closing{note};
        // The dump's file name only, in UTF-16: the folder is the note's own.
        const wchar_t* name = g_dumpPath + std::wcslen(g_folder);
        DWORD done = 0;
        WriteFile(note, name, static_cast<DWORD>(std::wcslen(name) * sizeof(wchar_t)), &done,
                  nullptr);
    }
    return true;
}

std::optional<std::filesystem::path> CrashDumps::TakeLastCrash(
    const std::filesystem::path& folder) {
    const std::filesystem::path notePath = folder / kNoteName;
    std::wstring name;
    {
        std::ifstream note(notePath, std::ios::binary);
        if (!note) {
            return std::nullopt;
        }
        const std::string bytes((std::istreambuf_iterator<char>(note)),
                                std::istreambuf_iterator<char>());
        name.resize(bytes.size() / sizeof(wchar_t));
        bytes.copy(reinterpret_cast<char*>(name.data()), name.size() * sizeof(wchar_t));
    }
    std::error_code error;
    std::filesystem::remove(notePath, error);
    // Only a plain file name of this folder: a note changed by hand cannot point elsewhere.
    if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos) {
        return std::nullopt;
    }
    const std::filesystem::path dump = folder / name;
    if (!std::filesystem::is_regular_file(dump, error)) {
        return std::nullopt;
    }
    return dump;
}

}  // namespace tessaly
