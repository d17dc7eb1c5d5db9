# The tests a sanitizer stage runs, chosen by exclusion: every test program's label runs unless
# the stage names it as left out, so a new test program, or a new test in one, is never left
# out unseen. Source it, after the stage's preset is configured.

# sanitizer_labels BUILD_DIR EXCLUDED_LABEL...
# Prints the labels to run, one a line: each test program's label (BUILD_DIR/test_programs.txt,
# written by tests/CMakeLists.txt; the program of label L is L_tests) that is not excluded. Fails,
# naming it, for a label of the configured tests that belongs to no test program and is not
# excluded either: the stage would not know what to build for it.
sanitizer_labels() {
    local build_dir=$1
    shift
    local -A excluded=() programs=()
    local label status=0
    for label in "$@"; do
        excluded[$label]=1
    done
    while read -r label; do
        [ -n "$label" ] && programs[$label]=1
    done <"$build_dir/test_programs.txt"
    while read -r label; do
        if [ -z "${excluded[$label]:-}" ] && [ -z "${programs[$label]:-}" ]; then
            echo "sanitizer stage: the label '$label' is neither run nor left out by name" >&2
            status=1
        fi
    done < <(ctest --test-dir "$build_dir" -N --print-labels | sed -n 's/^  //p')
    for label in "${!programs[@]}"; do
        [ -z "${excluded[$label]:-}" ] && echo "$label"
    done | sort
    return "$status"
}

# joined SEPARATOR ITEM...: the items joined by the separator, for ctest's regular expressions.
joined() {
    local IFS=$1
    shift
    echo "$*"
}
