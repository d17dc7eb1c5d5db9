/*
 * Starts the first browser from a fixed list of names found on PATH. It opens the page in app mode
 * with its own profile folder under the temp directory and reports whether a process started.
 */
#include "ui/wx/practice_launcher.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <vector>

namespace tessaly {

bool OpenPracticeGame(const std::filesystem::path& page) {
    // An empty page gives false without any search.
    if (page.empty()) {
        return false;
    }
    wxPathList paths;
    paths.AddEnvList("PATH");
    for (const char* browser : {"chromium", "chromium-browser", "google-chrome"}) {
        const wxString executable = paths.FindAbsoluteValidPath(browser);
        if (executable.empty()) {
            continue;
        }
        // The same profile folder is used on every launch.
        const wxString profile = wxFileName::GetTempDir() + "/tessaly-practice-profile";
        // Each argument on its own: nothing is parsed by a shell.
        const std::vector<wxString> args = {executable,
                                            "--no-first-run",
                                            "--disable-sync",
                                            "--test-type",
                                            "--window-size=848,600",
                                            "--user-data-dir=" + profile,
                                            wxString::FromUTF8("--app=file://" + page.string())};
        // The pointers point into args, which outlives the call; the null ends the list.
        std::vector<const wchar_t*> argv;
        for (const wxString& arg : args) {
            argv.push_back(arg.wc_str());
        }
        argv.push_back(nullptr);
        // Keeps wx from logging errors while the browser starts.
        wxLogNull quiet;
        // Returns after the first browser found, whether it started or not; later names are not
        // tried.
        return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
    }
    return false;
}

}  // namespace tessaly
