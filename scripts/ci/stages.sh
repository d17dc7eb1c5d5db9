# Stage bookkeeping for the CI scripts: each stage is timed, a failed stage is remembered and
# the run goes on where later stages can still tell something, and the table of wall times is
# printed once at the end, also when a stage has stopped the run.
# Source it; then `stage NAME command...` and `stage_fatal NAME command...`.

stage_names=()
stage_seconds=()
stage_results=()
stages_failed=0

stage_record() {
    stage_names+=("$1")
    stage_seconds+=("$2")
    stage_results+=("$3")
}

# Runs a stage; a failure is recorded and the run continues.
stage() {
    local name=$1
    shift
    local start=$SECONDS
    echo "=== stage: ${name}"
    if "$@"; then
        stage_record "$name" $((SECONDS - start)) ok
    else
        stage_record "$name" $((SECONDS - start)) FAILED
        stages_failed=1
    fi
}

# Runs a stage that every later one needs: a failure ends the run.
stage_fatal() {
    stage "$@"
    if [ "${stage_results[-1]}" != ok ]; then
        exit 1
    fi
}

stage_summary() {
    local i total=0
    echo
    echo "=== stage times (wall)"
    for i in "${!stage_names[@]}"; do
        printf '%-28s %6ss  %s\n' "${stage_names[$i]}" "${stage_seconds[$i]}" "${stage_results[$i]}"
        total=$((total + stage_seconds[i]))
    done
    printf '%-28s %6ss  (%dm%02ds)\n' "total" "$total" $((total / 60)) $((total % 60))
}
trap stage_summary EXIT
