#include "platform/win32/win32_process.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/win32/win32_text.h"

namespace tessaly {
namespace {

struct CloseProcess {
    void operator()(HANDLE process) const { ::CloseHandle(process); }
};
using ProcessHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, CloseProcess>;

// The token's integrity label. A process at a lower level may still open a higher one's
// token for this query: reading is allowed "up", only writing and input are not.
std::optional<DWORD> IntegrityLevelOfProcess(HANDLE process) {
    HANDLE rawToken = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &rawToken)) {
        return std::nullopt;
    }
    const ProcessHandle token(rawToken);
    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL)) {
        return std::nullopt;
    }
    std::vector<unsigned char> buffer(size);
    if (!::GetTokenInformation(token.get(), TokenIntegrityLevel, buffer.data(), size, &size)) {
        return std::nullopt;
    }
    const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
    const PSID sid = label->Label.Sid;
    if (sid == nullptr || !::IsValidSid(sid) || *::GetSidSubAuthorityCount(sid) == 0) {
        return std::nullopt;
    }
    return *::GetSidSubAuthority(sid, *::GetSidSubAuthorityCount(sid) - 1u);
}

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

std::optional<DWORD> OwnIntegrityLevel() {
    return IntegrityLevelOfProcess(::GetCurrentProcess());
}

std::optional<DWORD> IntegrityLevelOfWindow(HWND window) {
    DWORD processId = 0;
    if (window == nullptr || ::GetWindowThreadProcessId(window, &processId) == 0 ||
        processId == 0) {
        return std::nullopt;
    }
    const ProcessHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) {
        return std::nullopt;
    }
    return IntegrityLevelOfProcess(process.get());
}

}  // namespace tessaly
