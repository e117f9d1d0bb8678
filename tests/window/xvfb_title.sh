#!/usr/bin/env bash
# Starts the real executable under Xvfb with no sound device, clicks the title's sound and language buttons with xdotool,
# and checks that the window answers and that SIGTERM and SIGINT end it with 0.
source "$(dirname "$0")/xvfb_common.sh"
# Without a display: one clear line on stderr and a failing exit.
if (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" 2>"$work/nodisplay"); then
    echo "the game ran without a display"; exit 1
fi
[[ $(wc -l <"$work/nodisplay") -eq 1 ]] || { echo "no display should give one line:"; cat "$work/nodisplay"; exit 1; }
open_display

start
sound_on=$(look 950 42)
button sound
[[ $(look 950 42) != "$sound_on" ]] || fail "the sound button did not change"
portuguese=$(look 500 470)
button portuguese
[[ $(look 500 470) != "$portuguese" ]] || fail "the Portuguese flag was not marked"
xdotool windowsize "$win" 900 700
sleep 0.5
geometry
[[ $w -eq 900 ]] || fail "the window did not resize"
spanish=$(look 590 470)
button spanish
[[ $(look 590 470) != "$spanish" ]] || fail "the Spanish flag was not marked after the resize"
kill -0 "$pid" || fail "the game died"
end_with TERM
start
end_with INT
echo "window test passed"
