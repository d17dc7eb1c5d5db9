#!/usr/bin/env bash
# ThreadSanitizer over every place a thread hands over to another: the move search's start,
# snapshot and publication and the shutdown join (solver tests), the play cycle's waits while a
# search runs (application tests), and one whole in-process game from the lobby to the next
# game. The other difficulties and the hour of virtual play add no handover the Easy game lacks
# and cost most of an hour under the sanitizer; the normal build runs them.
# Assumes the packages of scripts/test.sh are installed.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset tsan
cmake --build --preset tsan --target solver_tests app_tests games_tests
ctest --preset tsan -L '^(solver|app)$'
ctest --preset tsan -L '^games$' \
    -R '^(Assistant\.|Games/EveryLevel\.AutoPlayOnTheLobbyPlaysThePuzzleToItsEndAndIntoTheNextGame/Easy( |$))'
