#include "ui/win32/c_program_options.h"

#include <commctrl.h>
#include <commdlg.h>

#include <vector>

#include "app/window_resources.h"
#include "platform/win32/win32_text.h"

namespace tessaly {

namespace oc = options_control;

CProgramOptions::CProgramOptions(OptionsModel& model, Icons icons, SoundPlayer& sound,
                                 std::string programFolder)
    : CDialog(OptionsDialog().id),
      model_(model),
      icons_(icons),
      sound_(sound),
      programFolder_(std::move(programFolder)) {}

BOOL CProgramOptions::OnInitDialog() {
    HWND slider = Item(oc::kSpeedSlider);
    SendMessageW(slider, TBM_SETRANGE, FALSE,
                 MAKELPARAM(OptionsModel::kFastestSpeed, OptionsModel::kSlowestSpeed));
    SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
    SendDlgItemMessageW(hwnd(), oc::kSoundBrowse, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(icons_.browse));
    SendDlgItemMessageW(hwnd(), oc::kSoundPlay, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(icons_.play));
    HWND list = Item(oc::kPlayTime);
    for (const std::string_view item : OptionsModel::kPlayTimeItems) {
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(item).c_str()));
    }
    Show();
    return TRUE;
}

bool CProgramOptions::Checked(int id) const {
    return IsDlgButtonChecked(hwnd(), id) == BST_CHECKED;
}

void CProgramOptions::Show() {
    showing_ = true;
    const auto check = [this](int id, bool ticked) {
        CheckDlgButton(hwnd(), id, ticked ? BST_CHECKED : BST_UNCHECKED);
    };
    check(oc::kAlwaysOnTop, model_.AlwaysOnTop());
    check(oc::kAlwaysHint, model_.AlwaysHint());
    check(oc::kMinimizeToTray, model_.MinimizeToTray());
    check(oc::kAlwaysPlayAgain, model_.AlwaysPlayAgain());
    check(oc::kPlaySoundOnStart, model_.PlaySoundOnStart());
    SendDlgItemMessageW(hwnd(), oc::kPlayTime, CB_SETCURSEL,
                        static_cast<WPARAM>(model_.PlayTimeSelection()), 0);
    // Rewriting an unchanged edit box would move the caret under the user's typing.
    const std::wstring sound = WideFromUtf8(model_.SoundFile());
    const int length = GetWindowTextLengthW(Item(oc::kSoundFile));
    std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
    GetDlgItemTextW(hwnd(), oc::kSoundFile, shown.data(), length + 1);
    shown.resize(static_cast<std::size_t>(length));
    if (shown != sound) {
        SetDlgItemTextW(hwnd(), oc::kSoundFile, sound.c_str());
    }
    SendDlgItemMessageW(hwnd(), oc::kSpeedSlider, TBM_SETPOS, TRUE, model_.SpeedSliderPosition());
    SetDlgItemTextW(hwnd(), oc::kSpeedGroup, WideFromUtf8(model_.SpeedCaption()).c_str());
    EnableWindow(Item(oc::kPlayTime), model_.PlayTimeListEnabled() ? TRUE : FALSE);
    for (const int id : {oc::kSoundFile, oc::kSoundPlay, oc::kSoundBrowse}) {
        EnableWindow(Item(id), model_.SoundControlsEnabled() ? TRUE : FALSE);
    }
    showing_ = false;
}

bool CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            result = 0;
            return OnCommand(LOWORD(wParam), HIWORD(wParam));
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(lParam) == Item(oc::kSpeedSlider)) {
                model_.MoveSpeedSlider(static_cast<std::int32_t>(
                    SendDlgItemMessageW(hwnd(), oc::kSpeedSlider, TBM_GETPOS, 0, 0)));
                SetDlgItemTextW(hwnd(), oc::kSpeedGroup,
                                WideFromUtf8(model_.SpeedCaption()).c_str());
                result = 0;
                return true;
            }
            return false;
        case WM_CLOSE:
            model_.Cancel();
            End(IDCANCEL);
            result = 0;
            return true;
        default:
            return false;
    }
}

bool CProgramOptions::OnCommand(int id, int notification) {
    if (showing_) {
        return false;
    }
    switch (id) {
        case oc::kAlwaysOnTop:
            model_.SetAlwaysOnTop(Checked(id));
            break;
        case oc::kAlwaysHint:
            model_.SetAlwaysHint(Checked(id));
            break;
        case oc::kMinimizeToTray:
            model_.SetMinimizeToTray(Checked(id));
            break;
        case oc::kAlwaysPlayAgain:
            model_.ClickAlwaysPlayAgain(Checked(id));
            break;
        case oc::kPlaySoundOnStart:
            model_.ClickPlaySoundOnStart(Checked(id));
            break;
        case oc::kPlayTime:
            if (notification != CBN_SELCHANGE) {
                return false;
            }
            model_.SelectPlayTime(static_cast<std::int32_t>(
                SendDlgItemMessageW(hwnd(), oc::kPlayTime, CB_GETCURSEL, 0, 0)));
            break;
        case oc::kSoundFile: {
            if (notification != EN_CHANGE) {
                return false;
            }
            const int length = GetWindowTextLengthW(Item(oc::kSoundFile));
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetDlgItemTextW(hwnd(), oc::kSoundFile, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            model_.SetSoundFile(Utf8FromWide(text));
            return true;
        }
        case oc::kSoundPlay:
            model_.PlaySound(sound_, programFolder_);
            return true;
        case oc::kSoundBrowse:
            Browse();
            break;
        case oc::kDefault:
            model_.Default();
            break;
        case oc::kOk:
            model_.Ok();
            End(IDOK);
            return true;
        case oc::kCancel:
            model_.Cancel();
            End(IDCANCEL);
            return true;
        default:
            return false;
    }
    Show();
    return true;
}

void CProgramOptions::Browse() {
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring initial = WideFromUtf8(OptionsModel::kBrowseInitialName);
    initial.copy(file.data(), file.size() - 1);
    const std::wstring extension = WideFromUtf8(OptionsModel::kBrowseExtension);
    OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    // Owned by the options dialog: modal to it, and above it rather than lost behind it.
    open.hwndOwner = hwnd();
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.lpstrDefExt = extension.c_str();
    open.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (GetOpenFileNameW(&open)) {
        model_.SetSoundFile(Utf8FromWide(file.data()));
    }
}

}  // namespace tessaly
