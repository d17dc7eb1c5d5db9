// The view tests run inside a wx application on the display the runner started.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A failed wx check would otherwise open a message box and wait for a click.
    wxSetAssertHandler(nullptr);
    // The GUI application, not the console one wx makes by default: it connects GTK to the
    // display.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
