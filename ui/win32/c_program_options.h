#pragma once

#include <windows.h>

#include <string>

#include "app/front_end.h"
#include "app/options_model.h"
#include "ui/win32/c_dialog.h"

namespace tessaly {

// "Program options" (dialog 130): shows the options model, forwards every edit to it and shows
// it again, enabled states, selection and speed caption included. The rules are the model's.
class CProgramOptions : public CDialog {
  public:
    // The two 16 x 16 icons of the sound buttons, loaded once by the main window.
    struct Icons {
        HICON play = nullptr;
        HICON browse = nullptr;
    };

    CProgramOptions(OptionsModel& model, Icons icons, SoundPlayer& sound,
                    std::string programFolder);

  protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    // Puts the model's values and states into the controls.
    void Show();
    bool OnCommand(int id, int notification);
    void Browse();
    bool Checked(int id) const;

    OptionsModel& model_;
    Icons icons_;
    SoundPlayer& sound_;
    std::string programFolder_;
    // Set while Show writes the controls, whose change notifications are then not edits.
    bool showing_ = false;
};

}  // namespace tessaly
