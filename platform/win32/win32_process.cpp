#include "platform/win32/win32_process.h"

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/win32/win32_text.h"

namespace tessaly {
namespace {

struct CloseProcess {
    void operator()(HANDLE process) const { ::CloseHandle(process); }
};
using ProcessHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, CloseProcess>;

// The longest path the wide-character calls accept.
constexpr DWORD kLongestPath = 32768;

}  // namespace

std::string ProgramOfWindow(HWND window) {
    DWORD processId = 0;
    if (window == nullptr || ::GetWindowThreadProcessId(window, &processId) == 0 ||
        processId == 0) {
        return {};
    }
    const ProcessHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) {
        return {};
    }
    std::wstring path(kLongestPath, L'\0');
    DWORD length = kLongestPath;
    if (!::QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) {
        return {};
    }
    path.resize(length);
    const std::size_t slash = path.find_last_of(L"\\/");
    return Utf8FromWide(slash == std::wstring::npos ? std::wstring_view(path)
                                                    : std::wstring_view(path).substr(slash + 1));
}

}  // namespace tessaly
