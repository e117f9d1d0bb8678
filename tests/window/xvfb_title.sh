#!/usr/bin/env bash
# Starts the real executable under Xvfb with no sound device, clicks the title's sound and language buttons with xdotool,
# and checks that the window answers and that SIGTERM and SIGINT end it with 0.
set -euo pipefail
game=$1
if [[ -n "${HFC_SKIP_WINDOW_TEST:-}" ]]; then echo "skipped"; exit 0; fi
work=$(mktemp -d)
# Without a display: one clear line on stderr and a failing exit.
if (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" 2>"$work/nodisplay"); then
    echo "the game ran without a display"; exit 1
fi
[[ $(wc -l <"$work/nodisplay") -eq 1 ]] || { echo "no display should give one line:"; cat "$work/nodisplay"; exit 1; }
trap 'kill "${pid:-0}" 2>/dev/null || true; kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
cd "$work"
# Starts the game as a terminal would, with SIGINT at its default (a shell's background job ignores it), on a sound
# driver that does not exist: the game must run silent.
start() {
    env --default-signal=INT SDL_AUDIODRIVER=none-here "$game" 2>"$work/stderr" &
    pid=$!
    win=""
    for _ in $(seq 100); do
        win=$(xdotool search --name "Heirloom FC" 2>/dev/null | head -n 1) && [[ -n "$win" ]] && break
        sleep 0.1
    done
    [[ -n "$win" ]] || { echo "no window"; cat "$work/stderr"; exit 1; }
    sleep 0.5
}
# Sends a signal and expects the game to end with 0 within a few seconds.
end_with() {
    kill "-$1" "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "the game ended with $status on SIG$1"
}
geometry() {
    read -r w h < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}')
}
# The view is 1000 x 562 units, scaled uniformly and centred; prints the window pixel of a view point.
at() {
    awk -v w="$w" -v h="$h" -v ux="$1" -v uy="$2" 'BEGIN {
        s = w / 1000 < h / 562 ? w / 1000 : h / 562
        printf "%d %d\n", (w - 1000 * s) / 2 + ux * s, (h - 562 * s) / 2 + uy * s
    }'
}
click() {
    read -r x y < <(at "$1" "$2")
    xdotool mousemove --window "$win" "$x" "$y" mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}
# A fingerprint of the window's pixels around a view point.
look() {
    read -r x y < <(at "$1" "$2")
    import -window "$win" -crop "40x30+$((x - 20))+$((y - 15))" +repage -format '%#' info:
}
fail() { echo "$1"; cat "$work/stderr"; exit 1; }

start
geometry
sound_on=$(look 950 42)
click 950 42
[[ $(look 950 42) != "$sound_on" ]] || fail "the sound button did not change"
portuguese=$(look 500 470)
click 500 492
[[ $(look 500 470) != "$portuguese" ]] || fail "the Portuguese flag was not marked"
xdotool windowsize "$win" 900 700
sleep 0.5
geometry
[[ $w -eq 900 ]] || fail "the window did not resize"
spanish=$(look 590 470)
click 590 492
[[ $(look 590 470) != "$spanish" ]] || fail "the Spanish flag was not marked after the resize"
kill -0 "$pid" || fail "the game died"
end_with TERM
start
end_with INT
echo "window test passed"
