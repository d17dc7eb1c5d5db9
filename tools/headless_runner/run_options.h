#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// What tessaly-headless is asked to do.
struct RunOptions {
    // Games to finish, counted by the practice page's game number moving on.
    int games = 1;
    // Gives up (failure) after this long; with monitoring only, the run simply ends then.
    int seconds = 600;
    // Only watch the game (AutoPlay never pressed); the run succeeds if the game was located.
    bool monitorOnly = false;
    // Prints the process's CPU time over the run as a share of one core.
    bool cpuReport = false;
    // Prints what the reader and the cycle hold every two seconds, and at the end the
    // diagnostic log: the recent events that led up to it.
    bool trace = false;
    // The pause between actions in steps of 301 ms (1..10); 0 keeps the settings file's.
    int playSpeed = 0;
    // Opens the practice page first, through the program's own browser launcher (in its nested
    // X server on a Wayland session), and plays there.
    bool openPractice = false;
};

inline constexpr const char* kRunUsage =
    "usage: tessaly-headless [--games N] [--seconds S] [--monitor-only] [--cpu-report]\n"
    "                        [--trace] [--speed 1..10] [--open-practice]\n"
    "Plays the practice game found on $DISPLAY until N games are done (default 1) or S seconds\n"
    "have passed (default 600). Exit status: 0 done, 1 timed out or play stopped, 2 bad\n"
    "arguments or no display, 3 the game window went away. --open-practice opens the practice\n"
    "page as Rooms > Practice game does (on Wayland: in Tessaly's own X server) and plays it.\n"
    "Pictures in the folder \"pictures\" beside the settings file Quenlo.ini (beside the\n"
    "program, or in ~/.config/tessaly when its folder is not writable) replace the built-in\n"
    "ones (see tessaly-cut-pictures --help).\n";

// Nothing, with the reason in whyNot, for arguments it does not understand.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& arguments,
                                          std::string& whyNot);

}  // namespace tessaly
