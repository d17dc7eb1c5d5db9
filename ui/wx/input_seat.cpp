#include "ui/wx/input_seat.h"

#include <dlfcn.h>

namespace tessaly {

// Asked of the GDK that wxWidgets has already loaded, by name: the program builds against wx's
// headers alone, which do not bring GDK's. Both calls exist in every GTK 3 from 3.20 on.
bool DisplayHasInputSeat() {
    using DefaultDisplay = void* (*)();
    using DefaultSeat = void* (*)(void*);
    const auto defaultDisplay =
        reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    const auto defaultSeat =
        reinterpret_cast<DefaultSeat>(dlsym(RTLD_DEFAULT, "gdk_display_get_default_seat"));
    if (defaultDisplay == nullptr || defaultSeat == nullptr) {
        return true;
    }
    void* display = defaultDisplay();
    return display == nullptr || defaultSeat(display) != nullptr;
}

}  // namespace tessaly
