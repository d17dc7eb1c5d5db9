/*
 * Turns command-line words into RunOptions, starting from its defaults: flags set booleans, and
 * --games, --seconds and --speed each take the following word as a positive whole number. The
 * first word that cannot be used stops parsing and leaves a reason in whyNot.
 */
#include "run_options.h"

#include <charconv>

namespace tessaly {
namespace {

// The whole text must be one int above zero: "12x", "0", "-3", empty text and overflow all fail,
// and value is then left untouched.
bool ParsePositive(const std::string& text, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || parsed <= 0) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& arguments,
                                          std::string& whyNot) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--monitor-only") {
            options.monitorOnly = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--open-practice") {
            options.openPractice = true;
        } else if (argument == "--cpu-report") {
            options.cpuReport = true;
        } else if (argument == "--games" || argument == "--seconds" || argument == "--speed") {
            // Binds to the field the flag names, so one parse below fills whichever it is; a
            // repeated flag overwrites the earlier value.
            int& target = argument == "--games"     ? options.games
                          : argument == "--seconds" ? options.seconds
                                                    : options.playSpeed;
            // A flag given as the last word has no value and fails here; on success ++i skips the
            // consumed value word.
            if (i + 1 >= arguments.size() || !ParsePositive(arguments[i + 1], target)) {
                whyNot = argument + " needs a positive number";
                return std::nullopt;
            }
            ++i;
        } else {
            whyNot = "unknown argument " + argument;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tessaly
