#include "ui/bug_report_writer.h"

#include <ctime>
#include <fstream>
#include <system_error>

#include "base/bmp_file.h"
#include "tools/inspect/inspection.h"

namespace tessaly {

namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return !out.fail();
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> MakeReportFolder(const std::filesystem::path& parent) {
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    const std::string stamp = "report-" + TimeStamp();
    for (int n = 0; n < 100; ++n) {
        const std::filesystem::path folder =
            parent / (n == 0 ? stamp : stamp + "-" + std::to_string(n));
        // create_directory answers false for a folder that already exists: a new name is tried.
        if (std::filesystem::create_directory(folder, error)) {
            return folder;
        }
        if (error) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool WriteBugReport(const std::filesystem::path& folder, const BugReportContents& contents,
                    std::string& error) {
    const auto fail = [&error](const std::string& what) {
        error = "could not write " + what;
        return false;
    };
    if (!WriteText(folder / "description.txt", contents.description + "\n")) {
        return fail("description.txt");
    }
    if (!WriteText(folder / "diagnostic.txt", "screen: " + contents.diagnosticLine + "\n" +
                                                  "state: " + contents.stateString + "\n")) {
        return fail("diagnostic.txt");
    }
    std::string events;
    for (const std::string& line : contents.recentEvents) {
        events += line + "\n";
    }
    if (!WriteText(folder / "events.txt", events.empty() ? "No events recorded.\n" : events)) {
        return fail("events.txt");
    }
    std::error_code copyError;
    if (std::filesystem::exists(contents.settingsFile, copyError) &&
        !std::filesystem::copy_file(contents.settingsFile,
                                    folder / contents.settingsFile.filename(),
                                    std::filesystem::copy_options::overwrite_existing, copyError)) {
        return fail(contents.settingsFile.filename().string());
    }
    if (contents.lastFrame.empty()) {
        return WriteText(folder / "frame-missing.txt", "No game frame was captured yet.\n") ||
               fail("frame-missing.txt");
    }
    if (!WriteBmpFile(folder / "frame.bmp", contents.lastFrame)) {
        return fail("frame.bmp");
    }
    if (!WriteText(folder / "inspection.json", ToJson(InspectCapture(contents.lastFrame)))) {
        return fail("inspection.json");
    }
    return true;
}

}  // namespace tessaly
