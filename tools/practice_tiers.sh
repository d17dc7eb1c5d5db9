#!/usr/bin/env bash
# Splits practice/ into the libraries its includes already form, each in a folder of its own:
#
#   practice/art/      tessaly_practice_art      pictures, jigsaw pieces, digit font, the grid
#   practice/screens/  tessaly_practice_screens  the screens as data and their drawing
#   practice/game/     tessaly_practice          the game's rules and flow (the name every user
#                                                links stays the game's)
#   practice/title/    tessaly_practice_title    the page title (already apart)
#   practice/host/, practice/web/, practice/host_win32/   the three hosts (already apart)
#
# and moves what only tests use out of the product: the page check, the DevTools client that
# reads the page's title in Chromium and the PNG decoder go to tests/practice_page/.
#
# Run from a clean work tree at the top of the repository; it moves with `git mv`, so history
# follows the files, and rewrites every include of a moved header. Configure and build afterwards
# and run `ctest -L layers`. Nothing is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "$(git status --porcelain)" ]; then
    echo "practice_tiers.sh: the work tree has changes; commit or stash them first" >&2
    exit 1
fi
if [ -d practice/art ] || [ -d practice/screens ] || [ -d practice/game ]; then
    echo "practice_tiers.sh: practice/ is already split" >&2
    exit 1
fi

art=(prng.h board_grid.h board_grid.cpp picture_canvas.h picture_canvas.cpp picture_themes.h
    picture_themes.cpp puzzle_picture.h puzzle_picture.cpp jigsaw_layout.h jigsaw_layout.cpp
    piece_mask.h jigsaw.h jigsaw.cpp digit_font.h digit_font.cpp digit_font_glyphs.h
    digit_font_glyphs.cpp)
screens=(screen_model.h screen_model.cpp screen_geometry.h screen_geometry.cpp screen_layout.h
    screen_layout.cpp screen_art.h screen_art.cpp screen_backdrop.h screen_backdrop.cpp
    screen_catalog.h screen_catalog.cpp screen_pieces.h screen_pieces.cpp screen_puzzle_scene.h
    screen_puzzle_scene.cpp screen_render.h screen_render.cpp)
game=(game_state.h game_rules.h game_rules.cpp game_buttons.h game_buttons.cpp game_table.h
    game_table.cpp game_flow.h game_flow.cpp game_view.h game_view.cpp game_log.h game_log.cpp
    game_play.h game_play.cpp)
page_tests=(page_check.cpp page_probe.cpp png_read.h png_read.cpp check_page.sh)

# Every file of practice/ must have a tier: a file added since this list was written stops the
# split rather than being left behind.
for file in practice/*.h practice/*.cpp; do
    name=${file#practice/}
    if [[ ! " ${art[*]} ${screens[*]} ${game[*]} " == *" $name "* ]]; then
        echo "practice_tiers.sh: $file has no tier; add it to a list" >&2
        exit 1
    fi
done

move_tier() {
    local tier=$1
    shift
    mkdir -p "practice/$tier"
    for name in "$@"; do
        git mv "practice/$name" "practice/$tier/$name"
    done
}
move_tier art "${art[@]}"
move_tier screens "${screens[@]}"
move_tier game "${game[@]}"

mkdir -p tests/practice_page
for name in "${page_tests[@]}"; do
    git mv "practice/web/$name" "tests/practice_page/$name"
done

# Includes of the moved headers, anywhere in the tree.
rewrite_includes() {
    local tier=$1
    shift
    for name in "$@"; do
        [[ $name == *.h ]] || continue
        { git grep -l -F "\"practice/$name\"" -- '*.cpp' '*.h' || true; } | while read -r user; do
            sed -i "s|\"practice/$name\"|\"practice/$tier/$name\"|g" "$user"
        done
    done
}
rewrite_includes art "${art[@]}"
rewrite_includes screens "${screens[@]}"
rewrite_includes game "${game[@]}"

cat >practice/CMakeLists.txt <<'EOF'
# The practice game: the replica of the game's screens and rules that the assistant plays in
# tests and in the demo. Plain C++ on Image only, so it also builds for the browser. Its tiers
# each sit on the ones before: the art, the screens, the game's rules and flow; the hosts on the
# game.

# The page title that tells the game's progress, a library of its own for the programs that
# only read it.
add_subdirectory(title)
add_subdirectory(art)
add_subdirectory(screens)
add_subdirectory(game)

# The practice game in a window of the in-memory desktop.
add_subdirectory(host)
# The web page is built beside a Linux build only: its module comes from the build machine's
# clang, and its probe speaks POSIX sockets.
if(NOT WIN32)
    add_subdirectory(web)
endif()

# The practice game in a browser-like window of a Windows desktop.
if(WIN32)
    add_subdirectory(host_win32)
endif()
EOF

cat >practice/art/CMakeLists.txt <<'EOF'
# The practice game's art: the puzzle pictures and their previews, the jigsaw pieces cut from
# them, the digit font, the board grid they are cut on, and the one random source.
tessaly_library(tessaly_practice_art DEPS tessaly_base tessaly_board tessaly_paint)
EOF

cat >practice/screens/CMakeLists.txt <<'EOF'
# The practice game's screens: still pictures of the page described as data (elements placed
# from each family's origin) and drawn from the art and the program's pictures.
tessaly_library(tessaly_practice_screens DEPS tessaly_base tessaly_paint tessaly_pictures
    tessaly_res tessaly_practice_art)
EOF

cat >practice/game/CMakeLists.txt <<'EOF'
# The practice game's rules and flow: what each press, move and release does to the game, and
# the screen it shows. The library every host and test links for the game.
tessaly_library(tessaly_practice DEPS tessaly_base tessaly_board tessaly_practice_art
    tessaly_practice_screens tessaly_practice_title)
EOF

# The libraries beside practice/ that include a tier below the game declare that tier.
sed -i 's/DEPS tessaly_base tessaly_scrape tessaly_practice)/DEPS tessaly_base tessaly_scrape tessaly_practice_art)/' \
    tools/glyph_table_generator/CMakeLists.txt
sed -i 's/DEPS tessaly_base tessaly_platform tessaly_paint tessaly_practice)/DEPS tessaly_base tessaly_platform tessaly_paint tessaly_practice_screens tessaly_practice)/' \
    practice/host/CMakeLists.txt

# The page's module follows the game's link closure already; the check and the probe leave its
# folder for the tests'.
python3 - <<'EOF'
import pathlib
web = pathlib.Path("practice/web/CMakeLists.txt")
text = web.read_text()
start = text.index("if(TESSALY_TESTS)\n    add_executable(tessaly-practice-page-check")
end = text.index("endif()\nendif()\n", start) + len("endif()\nendif()\n")
web.write_text(text[:start].rstrip("\n") + "\n")

tests = pathlib.Path("tests/CMakeLists.txt")
text = tests.read_text()
old = ("    target_sources(x11_tests PRIVATE ${PROJECT_SOURCE_DIR}/practice/web/png_read.cpp)\n"
       "    target_include_directories(x11_tests PRIVATE ${PROJECT_SOURCE_DIR}/practice/web)")
new = ("    target_sources(x11_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/practice_page/png_read.cpp)\n"
       "    target_include_directories(x11_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/practice_page)")
assert old in text, "tests/CMakeLists.txt: the x11 tests' PNG reader lines moved"
text = text.replace(old, new)
text = text.rstrip("\n") + """

# The practice page in Chromium: the page check, the DevTools client and the PNG reader.
if(TARGET tessaly-practice-page)
    add_subdirectory(practice_page)
endif()
"""
tests.write_text(text)
EOF

cat >tests/practice_page/CMakeLists.txt <<'EOF'
# The practice page in a headless Chromium: the title the page shows, read through the DevTools
# protocol, and a screenshot compared with the game's own picture. Label practice.
set(practice_page ${PROJECT_BINARY_DIR}/practice/web/practice.html)

add_executable(tessaly-practice-page-check page_check.cpp png_read.cpp)
target_link_libraries(tessaly-practice-page-check PRIVATE tessaly_practice tessaly_paint)
tessaly_warnings(tessaly-practice-page-check)

add_executable(tessaly-practice-page-probe page_probe.cpp)
tessaly_warnings(tessaly-practice-page-probe)

find_program(TESSALY_CHROMIUM NAMES chromium chromium-browser DOC "Chromium for the page test")
if(TESSALY_CHROMIUM)
    add_test(NAME practice_page_in_chromium
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_page.sh ${TESSALY_CHROMIUM}
            ${practice_page} $<TARGET_FILE:tessaly-practice-page-check>
            $<TARGET_FILE:tessaly-practice-page-probe>)
    set_tests_properties(practice_page_in_chromium PROPERTIES LABELS practice TIMEOUT 240)
    add_dependencies(tessaly-practice-page-check tessaly-practice-page)
else()
    message(STATUS "Chromium not found: the practice page test is left out")
endif()
EOF

# Includes sort by path: the rewritten ones may now stand out of order.
git add -A
git diff --cached --name-only --diff-filter=AMR -- '*.cpp' '*.h' | xargs -r clang-format -i
git add -A

echo "practice/ split into art/, screens/ and game/; the page tests are in tests/practice_page/."
echo "Left to do by hand: the file tables of practice/README.md and the paths named in"
echo "practice/web/README.md and practice/docs/*.md; then configure, build, ctest -L layers."
