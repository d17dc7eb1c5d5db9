#include "ui/win32/bug_report_window.h"

#include "app/support_library.h"
#include "platform/win32/win32_text.h"

namespace tessaly {

BugReportWindow::BugReportWindow(std::function<BugReportContents()> contents,
                                 std::filesystem::path parentFolder)
    : CDialog(kTemplateId), contents_(std::move(contents)), parentFolder_(std::move(parentFolder)) {
    RegisterWindowClass();
}

void BugReportWindow::RegisterWindowClass() {
    static const bool registered = [] {
        // A dialog of a class of its own: the system's dialog procedure with the dialog's
        // extra bytes, so the template's CLASS statement names it.
        WNDCLASSEXW dialogClass{};
        dialogClass.cbSize = sizeof dialogClass;
        dialogClass.lpfnWndProc = &DefDlgProcW;
        dialogClass.cbWndExtra = DLGWINDOWEXTRA;
        dialogClass.hInstance = GetModuleHandleW(nullptr);
        dialogClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        dialogClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        const std::wstring name = WideFromUtf8(SupportLibrary::kBugReportWindowClass);
        dialogClass.lpszClassName = name.c_str();
        return RegisterClassExW(&dialogClass) != 0;
    }();
    (void)registered;
}

std::optional<std::filesystem::path> BugReportWindow::Save() {
    BugReportContents contents = contents_();
    const int length = GetWindowTextLengthW(Item(kDescription));
    std::wstring description(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(Item(kDescription), description.data(), length + 1);
    description.resize(static_cast<std::size_t>(length));
    contents.description = Utf8FromWide(description);
    const std::optional<std::filesystem::path> folder = MakeReportFolder(parentFolder_);
    std::wstring message;
    std::string error;
    if (!folder) {
        message = L"The report folder could not be made under " + parentFolder_.wstring();
    } else if (!WriteBugReport(*folder, contents, error)) {
        message = L"Report incomplete (" + WideFromUtf8(error) + L"): " + folder->wstring();
    } else {
        message = L"Report saved in " + folder->wstring();
        EnableWindow(Item(kSave), FALSE);
    }
    SetDlgItemTextW(hwnd(), kResult, message.c_str());
    return folder;
}

bool BugReportWindow::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND) {
        return false;
    }
    switch (LOWORD(wParam)) {
        case kSave:
            Save();
            result = 0;
            return true;
        case IDCANCEL:
            End(IDCANCEL);
            result = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace tessaly
