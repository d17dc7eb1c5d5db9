/*
 * Prepares a program's start: the constructor makes the user's settings folder when the settings
 * live away from the program, then loads the override pictures, which MakeAssistant lends to the
 * assistant by reference.
 */
#include "app/program_start.h"

#include <system_error>

namespace tessaly {

ProgramStart::ProgramStart(ProgramPlaces places) : places_(std::move(places)) {
    if (!places_.settingsBesideProgram) {
        // The error_code overload keeps a failure from throwing; the settings then simply go
        // unsaved.
        std::error_code error;
        std::filesystem::create_directories(places_.settingsFile.parent_path(), error);
    }
    pictures_ = LoadProgramPictures(places_.overrideFolder);
}

void ProgramStart::PrintRefusals(std::FILE* out, std::string_view program) const {
    for (const OverrideRefusal& refusal : pictures_.refusals) {
        // `%.*s` takes the length explicitly, since a string_view need not end in a null.
        std::fprintf(out, "%.*s: override refused: %s\n", static_cast<int>(program.size()),
                     program.data(), refusal.Message().c_str());
    }
}

std::unique_ptr<Assistant> ProgramStart::MakeAssistant(Desktop& desktop, FrontEnd frontEnd,
                                                       const WallClock& clock) const {
    return std::make_unique<Assistant>(desktop, frontEnd, places_, clock, pictures_.pictures,
                                       pictures_.glyphTable);
}

}  // namespace tessaly
