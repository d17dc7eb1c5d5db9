# Starting Chromium on the practice page the way Tessaly's own launcher does: an app window
# whose page is the game's 848 x 600, drawn at device scale 1, with a profile of its own.
# Sourced, not run:
#     source scripts/practice_chromium.sh
#     start_practice_chromium PROFILE_DIR URL [LOG_FILE] [extra Chromium arguments...]
# starts it in the background and sets practice_chromium_pid; fails with a line on stderr when
# no Chromium is installed. The scripts run it headless (software drawing, no sandbox as root,
# nothing fetched from the network); a user's Chromium keeps its sandbox.

practice_chromium_pid=""

practice_chromium_program() {
    command -v chromium || command -v chromium-browser || command -v google-chrome
}

start_practice_chromium() {  # profile url [log] [arguments...]
    local profile=$1 url=$2 log=${3:-/dev/null}
    shift 3 2>/dev/null || shift $#
    local chromium
    chromium=$(practice_chromium_program) || {
        echo "Chromium is not installed (apt-get install chromium)" >&2
        return 1
    }
    local extra=()
    if [ "$(id -u)" = 0 ]; then
        extra+=(--no-sandbox)  # Chromium refuses to start as root with its sandbox
    fi
    # --test-type hides the bar about unsupported flags, which would push the page down.
    "$chromium" "${extra[@]}" --disable-gpu --no-first-run --no-default-browser-check \
        --disable-background-networking --disable-component-update --disable-sync --test-type \
        --force-device-scale-factor=1 --user-data-dir="$profile" --window-size=848,600 \
        "$@" --app="$url" >"$log" 2>&1 &
    practice_chromium_pid=$!
}
