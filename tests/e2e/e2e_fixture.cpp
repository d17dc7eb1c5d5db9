#include "e2e_fixture.h"

#include <cstdio>

namespace tessaly {

void PracticeE2eTest::OpenPractice(int difficulty, int seed, PracticeWindow kind) {
    std::string missing = VirtualDisplay::MissingPrograms();
    if (!IsInstalled("chromium") && !IsInstalled("chromium-browser")) {
        missing += missing.empty() ? "chromium" : " chromium";
    }
    if (!missing.empty()) {
        GTEST_SKIP() << "not installed: " << missing;
    }
    std::string whyNot;
    display_ = VirtualDisplay::Start(true, whyNot);
    ASSERT_NE(display_, nullptr) << whyNot;
    desktop_ = X11Desktop::Connect(display_->name().c_str());
    ASSERT_NE(desktop_, nullptr);
    browser_ = PracticeBrowser::Open(display_->name(), difficulty, seed, whyNot, kind);
    ASSERT_NE(browser_, nullptr) << whyNot;
}

void PracticeE2eTest::RecordSeconds(const char* key, double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    RecordProperty(key, text);
    std::printf("%s: %s s\n", key, text);
}

}  // namespace tessaly
