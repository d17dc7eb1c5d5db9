#!/usr/bin/env bash
# CI stage: the tests under AddressSanitizer + UndefinedBehaviorSanitizer (the asan preset).
# Every unit test label, and of the whole in-process games one test for each kind of situation:
# the rest of the games repeat the same code paths at other difficulties, and the hour of
# virtual play alone takes minutes under the sanitizers. The end-to-end tests are left out.
# Assumes the packages of the test script are installed. Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS

unit_labels=(base diagnostics input scrape paint res practice config platform discovery screen solver app x11)
# One of each kind: the program's start-up wiring, each kind of user interference during a
# game, a whole game at the easiest level (the picture-matching search on its own thread),
# stopping at the end without playing again, and a single hinted action.
game_tests=(
    'Assistant\.StartUpFindsTheGameAndRunsTheMonitorAndTheClockDelay'
    'GameUnderway\.'
    'Games/EveryLevel\.AutoPlayOnTheLobbyPlaysThePuzzleToItsEndAndIntoTheNextGame/Easy'
    'WholeGame\.WithoutPlayingAgainPlayStopsOnTheGameOverPage'
    'WholeGame\.PlayHintPerformsOneActionListAndStops'
)

targets=()
for label in "${unit_labels[@]}" games overrides; do
    targets+=("${label}_tests")
done

cmake --preset asan
cmake --build --preset asan --target "${targets[@]}"

# A finding ends the test with a report; leaks are findings too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

labels=$(IFS='|'; echo "${unit_labels[*]}")
status=0
# The screen catalogue's cases (Catalog/...) draw or read one screen each, but a process of
# their own would build the whole catalogue again under the sanitizers, several hundred times:
# they run here in one process per test program instead, every case still checked.
ctest --preset asan -j2 -L "^(${labels})\$" -E '^Catalog/' || status=1
for program in practice_tests screen_tests; do
    build/asan/tests/"$program" --gtest_filter='Catalog/*' --gtest_brief=1 || status=1
done
# The override files are user input: every refusal runs here. The catalogue's round trip
# repeats the screen label's reading and is left to the normal build.
ctest --preset asan -j2 -L '^overrides$' -E 'CutPicturesLoadedAsOverridesReadTheCatalog' || status=1
games=$(IFS='|'; echo "${game_tests[*]}")
ctest --preset asan -L '^games$' -R "^(${games})" || status=1

echo "asan stage: $((SECONDS - start)) s"
exit "$status"
