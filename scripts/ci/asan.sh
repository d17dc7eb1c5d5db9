#!/usr/bin/env bash
# CI stage: the tests under AddressSanitizer + UndefinedBehaviorSanitizer (the asan preset).
# Every test program's label runs, all of its tests, but those left out by name below; a new
# label or test runs here unless it is added to them. Assumes the packages of the test script
# are installed. Prints its wall time at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ci/sanitizer_labels.sh
start=$SECONDS

# Labels left out: none of them runs code of the program that a unit or game test does not
# run here already.
excluded_labels=(
    layers  # a Python script over the build's manifest
    ui      # the wx windows' views: GTK under the sanitizers reports its own leaks
    e2e     # Chromium and the whole program on a display: minutes, through the same code
    wayland # the same, inside a Wayland compositor
    headless # tessaly-headless with a session bus or nested server, as the e2e tests run it
)
# Tests left out, as ctest regular expressions over their names.
excluded_tests=(
    # The screen catalogue's cases draw or read one screen each, but a process of their own
    # would build the whole catalogue again under the sanitizers, several hundred times: they
    # run below in one process per test program instead, every case still checked.
    '^Catalog/'
    # The catalogue's round trip through cut pictures repeats the screen label's reading; the
    # override files themselves, which are user input, are read by every other overrides test.
    'CutPicturesLoadedAsOverridesReadTheCatalog'
    # (A parameterized test's CTest name goes on after its parameter: " # GetParam() = ...".)
    # The other difficulties repeat the Easy game's code paths but for the search, which the
    # solver label covers; the hour of virtual play takes minutes under the sanitizers.
    '^Games/EveryLevel\..*/(Normal|Hard|Master|Elite)( |$)'
    '^WholeGame\.PlayTimeZeroEndsPlayAtTheFirstGameOverPageAfterAnHour$'
    # Reading on change against reading every frame: the Easy game holds the memory's code
    # paths; each other scenario plays its games twice more through the same paths.
    '^Games/ReadingOnChange\..*/(Normal|Hard|Elite|Master|StartUpAndStandingStill|UserInTheWay)( |$)'
    # The page-scale table: the cases kept (the puzzle at 150 and 200 %, a dialog, the lobby at
    # 125 %, whose corner anchor takes the re-fit, and the native screens) run the scan, the
    # resampling and the re-fit; these five repeat them at sizes that take from 20 s to two
    # minutes each under the sanitizers (the intro at 125 % takes the same re-fit as the lobby).
    '^Screens/PageScaleTest\..*/(Intro200|Intro125|Trophies150|Puzzle125Zoomed110|BrassLobby200)( |$)'
)

prepare_sanitizer_tests asan "${excluded_labels[@]}"

# A finding ends the test with a report; leaks are findings too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
ctest --preset asan -j2 -L "^($(joined '|' "${labels[@]}"))\$" \
    -E "$(joined '|' "${excluded_tests[@]}")" || status=1
for program in "${programs[@]}"; do
    if build/asan/tests/"$program" --gtest_list_tests --gtest_filter='Catalog/*' |
        grep -q '^ '; then
        build/asan/tests/"$program" --gtest_filter='Catalog/*' --gtest_brief=1 || status=1
    fi
done

echo "asan stage: $((SECONDS - start)) s"
exit "$status"
