#!/usr/bin/env bash
# CI stage: ThreadSanitizer over every place a thread hands over to another: the move search's
# start, snapshot and publication and the shutdown join (solver), the play cycle's waits while a
# search runs (app), and whole in-process games from the lobby to the next game (games). Every
# test program's label runs, all of its tests, but those left out by name below; a new label or
# test runs here unless it is added to them. Assumes the packages of scripts/test.sh are
# installed. Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ci/sanitizer_labels.sh
start=$SECONDS

# Labels left out: their code runs on the user-interface thread alone, or, where the search
# thread reaches it (the cell matching of scrape and screen), with the search's own copies,
# which the solver label hands over.
excluded_labels=(
    base diagnostics config paint res platform input scrape discovery screen overrides practice
    x11     # the X11 desktop, user-interface thread only
    layers  # a Python script over the build's manifest
    ui      # the wx windows' views, user-interface thread only
    e2e     # Chromium and the whole program on a display
    wayland # the same, inside a Wayland compositor
    headless # tessaly-headless on a display with its session bus or nested server
)
# Games left out: the user's interference, the other difficulties and the hour of virtual play
# add no handover the Easy game lacks and cost most of an hour under the sanitizer.
excluded_tests=(
    '^GameUnderway\.'
    '^Games/EveryLevel\..*/(Normal|Hard|Master|Elite)( |$)'
    '^WholeGame\.'
    # Reading on change against reading every frame: the memory is the user-interface thread's
    # alone, and the games are played twice each.
    '^Games/ReadingOnChange\.'
)

prepare_sanitizer_tests tsan "${excluded_labels[@]}"
ctest --preset tsan -L "^($(joined '|' "${labels[@]}"))\$" -E "$(joined '|' "${excluded_tests[@]}")"
echo "tsan stage: $((SECONDS - start)) s"
