#!/usr/bin/env bash
# Opens the real window under Xvfb, resizes it, and leaves the game as a player would: the back key on the title
# screen, then a click on the exit dialog's button. Usage: window-test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$1
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# Retries a command for up to two minutes.
await() {
    for _ in $(seq 600); do "$@" && return || sleep 0.2; done
    return 1
}

# The driver prepares a save with nothing in front of the title screen, and tells where the button is.
read -r x y < <("$programs/diner-drive" --save-dir "$work/save" - <<END | sed -n 's/.*LeaveBtn (\(.*\), \(.*\))/\1 \2/p'
include $(dirname "$0")/../scenarios/common/title.drive
back
wait 1
buttons
END
)

Xvfb -displayfd 3 -screen 0 1400x1000x24 3>"$work/display" 2>"$work/log" &
started+=($!)
await test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# The display drivers keep memory until the process ends; the other tests look for leaks.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$programs/diner" --save-dir "$work/save" --verbose 2>"$work/log" &
game=$!
started+=("$game")
await xdotool search --onlyvisible --name "Mist Valley Diner" >"$work/window" || fail "no window opened"
window=$(head -n 1 "$work/window")

# Half the size, with bars of 200 pixels above and below: a click that ignored either would miss the button.
xdotool windowsize --sync "$window" 640 760 windowfocus "$window"

tries=0
leave() {
    kill -0 "$game" 2>/dev/null || return 0
    # The key opens the dialog and closes it again, so each press is followed by several clicks.
    if ((tries++ % 8 == 0)); then xdotool key Escape; fi
    xdotool mousemove --window "$window" $((x / 2)) $((200 + y / 2)) click 1 2>/dev/null
    return 1
}
await leave || fail "the click on the exit dialog did not end the game"
wait "$game" || fail "the game ended with code $?"
if grep -q '^exception' "$work/log"; then fail "the game logged an exception"; fi
echo "The window took the key and the click, and the game ended cleanly."
