#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "app/assistant.h"
#include "app/program_places.h"
#include "overrides/picture_overrides.h"

namespace tessaly {

// What every Tessaly program does before its first window, decided here once: where its files
// live, the user's settings folder made when the settings go there (so that the first OK of the
// options dialog can write the file), and the pictures read with the user's overrides in their
// place. `tessaly`, `Tessaly.exe` and `tessaly-headless` each make one and build their assistant
// from it; the settings themselves are read by the assistant's start-up.
class ProgramStart {
  public:
    // Places already decided (RunningProgramPlaces for a program); a settings folder that is not
    // the program's is made (a failure leaves the settings unsaved, as a read-only folder would)
    // and the overrides are read.
    explicit ProgramStart(ProgramPlaces places);

    // The pictures are lent to the assistant, so the object stays where it was made.
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;
    virtual ~ProgramStart() = default;

    const ProgramPlaces& Places() const { return places_; }
    // The pictures and glyph table the program reads the game with, for its whole life.
    const ProgramPictures& Pictures() const { return pictures_; }

    // Each refused override as a line "<program>: override refused: <file>: <reason>", for the
    // programs that have a console. The diagnostic log has them in any case.
    void PrintRefusals(std::FILE* out, std::string_view program) const;

    // The assistant behind a front end, reading with these pictures and keeping its settings in
    // these places. It borrows the pictures: this object must outlive it.
    std::unique_ptr<Assistant> MakeAssistant(Desktop& desktop, FrontEnd frontEnd,
                                             const WallClock& clock) const;

  private:
    ProgramPlaces places_;
    ProgramPictures pictures_;
};

}  // namespace tessaly
