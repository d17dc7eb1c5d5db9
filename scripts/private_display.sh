# A private X display for tests and the headless demo: Xvfb on a free display number with
# openbox managing it. Sourced, not run:
#     source scripts/private_display.sh
#     trap stop_private_display EXIT
#     start_private_display 1280x800x24 || exit 1
# start_private_display exports DISPLAY once openbox manages the screen, and fails with a line on
# stderr (everything it started ended again) when the server or the window manager does not come
# up: tests that minimize, move or activate windows mean nothing without a window manager.
# stop_private_display ends the window manager, then the server; it is safe to call twice.

source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

private_display_server=""
private_display_manager=""

private_display_managed() {  # the file openbox touches once started
    # _NET_SUPPORTED appears before openbox handles map requests; what it runs at --startup it
    # runs once it has taken the screen, right before its event loop. The process must still be
    # there too: one that died after starting up leaves the file behind.
    kill -0 "$private_display_manager" 2>/dev/null && [ -e "$1" ]
}

start_private_display() {  # [screen geometry, default 1280x800x24]
    local geometry=${1:-1280x800x24}
    local number_file number started
    number_file=$(mktemp)
    # Xvfb picks the free number itself (-displayfd) and takes its lock as it does, so two runs
    # started together never share one server.
    # -noreset: by default the server resets whenever its last client disconnects, and a client
    # that connects during the reset is refused. The readiness probe below connects and leaves,
    # so openbox, started right after it, was now and then refused ("Failed to open the
    # display") and the tests went on with no window manager at all.
    # -s 0: the server's screen saver would start after ten idle minutes, and Tessaly pauses
    # play while it runs, as it does for a locked screen.
    Xvfb -displayfd 3 -noreset -s 0 -screen 0 "$geometry" -nolisten tcp 3>"$number_file" \
        >/dev/null 2>&1 &
    private_display_server=$!
    poll_until 150 test -s "$number_file" || true
    number=$(head -n1 "$number_file")
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        stop_private_display
        return 1
    fi
    export DISPLAY=":$number"
    # Programs started on the private display must not open on a developer's Wayland session
    # instead (GTK and Chromium prefer the compositor when they find one).
    unset WAYLAND_DISPLAY
    if ! poll_until 150 xprop -root; then
        echo "Xvfb did not answer on $DISPLAY" >&2
        stop_private_display
        return 1
    fi
    started=$(mktemp -u "${TMPDIR:-/tmp}/openbox-started.XXXXXX")
    openbox --sm-disable --startup "touch $started" >/dev/null 2>&1 &
    private_display_manager=$!
    poll_until 150 private_display_managed "$started" || true
    if ! private_display_managed "$started"; then
        rm -f "$started"
        echo "openbox did not start on $DISPLAY" >&2
        stop_private_display
        return 1
    fi
    rm -f "$started"
}

stop_private_display() {
    local pid
    for pid in "$private_display_manager" "$private_display_server"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    private_display_manager=""
    private_display_server=""
}
