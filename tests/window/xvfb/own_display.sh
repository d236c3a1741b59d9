#!/bin/sh
# Runs a command on a virtual X display of its own. Xvfb picks a free display number itself
# (-displayfd) and says which once it takes connections, so any number of these may start at once
# (the window cases in a parallel ctest, or two checkouts testing side by side) without racing
# for a number. Listing a test program's cases needs no display.
set -eu
case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
esac
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: run scripts/deps.sh (apt-get install xvfb xauth xdotool x11-utils)" >&2
    exit 1
fi
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
tries=0
until [ -s "$dir/display" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "Xvfb named no display within 30 s" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
DISPLAY=":$(head -n 1 "$dir/display")" "$@" || status=$?
exit "$status"
