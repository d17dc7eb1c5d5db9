#pragma once

#include <windows.h>

namespace tessaly {

// A dialog made from a template of the program's resources, its messages handed to the
// object behind it. Modal (DoModal, which returns the code EndDialog gave) or modeless
// (Create, for the tests that look at a dialog while it is open). The window is the object's
// for its life: the object must outlive it, and destroying the object ends a modeless one.
class CDialog {
  public:
    explicit CDialog(int templateId) : templateId_(templateId) {}
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    INT_PTR DoModal(HWND owner);
    // Nothing when the template is missing or the dialog refused to open.
    HWND Create(HWND owner);

    HWND hwnd() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
    // Ends a modal run, or destroys a modeless dialog, with `result`.
    void End(INT_PTR result);
    bool IsModal() const { return modal_; }

  protected:
    // WM_INITDIALOG; true lets the system give the focus to the first control.
    virtual BOOL OnInitDialog() { return TRUE; }
    // Every other message. True when handled; `result` is then the message's answer for the
    // messages that have one (set through DWLP_MSGRESULT).
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
};

}  // namespace tessaly
