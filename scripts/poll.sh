# Polling for the scripts' waits. Sourced, not run.

# Runs the command quietly until it succeeds (0) or the tenths of a second run out (1).
poll_until() {  # tenths, command...
    local limit=$1
    shift
    for ((n = 0; n < limit; n++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
