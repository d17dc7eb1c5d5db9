#!/usr/bin/env bash
# Plays the practice game through Tessaly's window: what scripts/play.sh does once everything
# is built, and the whole-game test of the window program.
# Usage: scripts/play_window.sh tessaly practice.html difficulty seed screenshot-folder
# With $DISPLAY set it opens the game in Chromium and Tessaly beside it and waits until Tessaly
# is closed. Without one it starts its own Xvfb with openbox, clicks AutoPlay with X input,
# plays one game, saves screenshots at the start, mid-game and the end, prints a summary and
# succeeds when the game was completed. Everything it starts is ended when it ends.
set -euo pipefail
[ $# -eq 5 ] || { sed -n 4p "$0" >&2; exit 2; }
tessaly=$(realpath "$1")
page=$(realpath "$2")
difficulty=$3
seed=$4
shots=$5
game_limit=900  # seconds for one game

source "$(dirname "$0")/private_display.sh"
source "$(dirname "$0")/practice_chromium.sh"
pids=()
workdir=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-play.XXXXXX")
cleanup() {
    # Newest first: Tessaly, then the browser; then the window manager and the server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    stop_private_display
    rm -rf "$workdir"
}
trap cleanup EXIT

own_display=false
if [ -z "${DISPLAY:-}" ]; then
    own_display=true
    start_private_display 1280x800x24 || exit 1
    echo "Started Xvfb with openbox on $DISPLAY"
    sleep 1
fi

echo "Opening the practice page in Chromium"
start_practice_chromium "$workdir/profile" "file://$page?difficulty=$difficulty&seed=$seed" \
    "$workdir/chromium.log" --window-position=40,40 || exit 1
pids+=("$practice_chromium_pid")
poll_until 600 xdotool search --name '^Tessaly practice' ||
    { echo "the practice page did not open" >&2; exit 1; }

echo "Starting Tessaly"
# Its settings stay with this run: the user's own are not touched.
XDG_CONFIG_HOME="$workdir/config" "$tessaly" >"$workdir/tessaly.log" 2>&1 &
tessaly_pid=$!
pids+=("$tessaly_pid")
caption='Tessaly 4.0 - Pogo version'
poll_until 200 xdotool search --name "^$caption\$" || { echo "Tessaly did not open" >&2; exit 1; }
window=$(xdotool search --name "^$caption\$" | head -n 1)
# Beside the game, right of the 848-pixel page and its frame.
xdotool windowmove "$window" 900 40
sleep 1

if ! $own_display; then
    echo "Tessaly is beside the game: press AutoPlay in its window. Close Tessaly to end."
    wait "$tessaly_pid" || true
    exit 0
fi

page_title() {
    xdotool search --name '^Tessaly practice' getwindowname 2>/dev/null | head -n 1
}
# "Tessaly practice — game N, P/T placed[, completed]"
placed_of() { sed -n 's/.*, \([0-9]*\)\/\([0-9]*\) placed.*/\1/p'; }
total_of() { sed -n 's/.*, \([0-9]*\)\/\([0-9]*\) placed.*/\2/p'; }

# The AutoPlay button in screen pixels: the client area starts below the menu bar, whose height
# is what the window has beyond the skin's 328 rows.
geometry=$(xwininfo -id "$window")
win_x=$(sed -n 's/.*Absolute upper-left X: *\([0-9-]*\).*/\1/p' <<<"$geometry")
win_y=$(sed -n 's/.*Absolute upper-left Y: *\([0-9-]*\).*/\1/p' <<<"$geometry")
win_h=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$geometry")
client_y=$((win_y + win_h - 328))
button_x=$((win_x + 122))
button_y=$((client_y + 234))
button_crop="90x28+$button_x+$button_y"

mkdir -p "$shots"
shots=$(realpath "$shots")
button_face() {  # the AutoPlay button's picture, with the mouse away from it
    xdotool mousemove $((button_x + 200)) $((button_y + 200))
    sleep 0.3
    import -window root -crop "$button_crop" +repage "$workdir/face.ppm" && md5sum <"$workdir/face.ppm"
}

# Tessaly ignores AutoPlay until it has found the game; once pressed, the button shows Stop.
# Monitoring costs little: what it used meanwhile is reported below.
sleep 5
read -r _ _ _ _ _ _ _ _ _ _ _ _ _ u0 s0 _ </proc/"$tessaly_pid"/stat
monitor_start=$(date +%s.%N)
sleep 10
read -r _ _ _ _ _ _ _ _ _ _ _ _ _ u1 s1 _ </proc/"$tessaly_pid"/stat
monitor_end=$(date +%s.%N)
monitor_cpu=$(awk -v t=$((u1 + s1 - u0 - s0)) -v hz="$(getconf CLK_TCK)" -v a="$monitor_start" \
    -v b="$monitor_end" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')

before=$(button_face)
started=""
for _ in $(seq 1 30); do
    xdotool mousemove $((button_x + 45)) $((button_y + 14)) click 1
    sleep 1
    if [ "$(button_face)" != "$before" ]; then
        started=$(date +%s)
        break
    fi
    sleep 1
done
if [ -z "$started" ]; then
    import -window root "$shots/start.png"
    echo "AutoPlay did not start: Tessaly never found the game. Screen: $shots/start.png" >&2
    exit 1
fi
echo "AutoPlay pressed; playing one game"
import -window root "$shots/start.png"

first_game=$(page_title | sed -n 's/.*game \([0-9]*\),.*/\1/p')
mid_taken=false
completed=false
title=$(page_title)
while (($(date +%s) - started < game_limit)); do
    title=$(page_title)
    [ -n "$first_game" ] || first_game=$(sed -n 's/.*game \([0-9]*\),.*/\1/p' <<<"$title")
    placed=$(placed_of <<<"$title")
    total=$(total_of <<<"$title")
    if ! $mid_taken && [ -n "$placed" ] && [ -n "$total" ] && ((total > 0 && placed * 2 >= total)); then
        import -window root "$shots/mid-game.png"
        mid_taken=true
    fi
    if [[ "$title" == *", completed"* ]] && [[ "$title" == *"game $first_game,"* ]]; then
        completed=true
        break
    fi
    game=$(sed -n 's/.*game \([0-9]*\),.*/\1/p' <<<"$title")
    if [ -n "$game" ] && [ -n "$first_game" ] && ((game > first_game)); then
        completed=true  # the next game already began
        break
    fi
    sleep 0.5
done
seconds=$(($(date +%s) - started))
# Tessaly counts a game on its game-over page and then starts the next one: once the page shows
# the next game, the finished one is counted ("Games: 1") and the end screenshot shows it.
counted=false
if $completed; then
    for _ in $(seq 1 240); do
        game=$(page_title | sed -n 's/.*game \([0-9]*\),.*/\1/p')
        if [ -n "$game" ] && ((game > first_game)); then
            counted=true
            break
        fi
        sleep 0.5
    done
fi
sleep 1
import -window root "$shots/end.png"
$mid_taken || cp "$shots/end.png" "$shots/mid-game.png"

echo
echo "Summary"
echo "  game completed: $($completed && echo yes || echo no)"
echo "  next game begun (the finished one counted): $($counted && echo yes || echo no)"
echo "  time: $seconds s"
echo "  pieces placed: $(placed_of <<<"$title")/$(total_of <<<"$title")"
echo "  Tessaly's CPU while monitoring (window shown): $monitor_cpu % of one core"
echo "  screenshots: $shots (start.png, mid-game.png, end.png)"
$completed
