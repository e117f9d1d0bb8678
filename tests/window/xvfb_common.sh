# Shared by the real-window tests (sourced, not run, with the test's own arguments): a private Xvfb on a display it
# picks itself, the game started in a fresh folder, and clicks, drags and pixel looks at points of the 1000 x 562 view.
# The first argument is the executable ($game); HFC_SKIP_WINDOW_TEST skips the test. Leaves $work (the game's folder),
# $pid and $win for the caller.
set -euo pipefail
game=$1
if [[ -n "${HFC_SKIP_WINDOW_TEST:-}" ]]; then echo "skipped"; exit 0; fi

work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE  # a test run that is stopped still ends its Xvfb and game

# Says what went wrong; HFC_WINDOW_SHOT=FILE.png keeps a picture of the screen at that moment.
fail() {
    echo "$1"
    if [[ -n "${HFC_WINDOW_SHOT:-}" && -n "${DISPLAY:-}" ]]; then import -window root "$HFC_WINDOW_SHOT" || true; fi
    cat "$work/stderr" 2>/dev/null || true
    exit 1
}

# Xvfb writes the number of a display that nobody uses to the descriptor it is given.
open_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    [[ -s "$work/display" ]] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# Starts the game as a terminal would, with SIGINT at its default (a shell's background job ignores it), on a sound
# driver that does not exist: the game must run silent.
start() {
    (cd "$work" && exec env --default-signal=INT SDL_AUDIODRIVER=none-here "$game" 2>"$work/stderr") &
    pid=$!
    win=""
    for _ in $(seq 100); do
        win=$(xdotool search --name "Heirloom FC" 2>/dev/null | head -n 1) && [[ -n "$win" ]] && break
        sleep 0.1
    done
    [[ -n "$win" ]] || fail "no window"
    sleep 0.5
    geometry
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

# Presses and releases at a view point: held for $3 seconds (0.1), then $4 seconds (0.3) for the next screen.
click() {
    read -r x y < <(at "$1" "$2")
    xdotool mousemove --window "$win" "$x" "$y" mousedown 1
    sleep "${3:-0.1}"
    xdotool mouseup 1
    sleep "${4:-0.3}"
}

# The buttons the tests press, by name, as "X Y" in the view: the fixed places every screen keeps first.
declare -A place=(
    [back]="950 42" [sound]="950 42" [start]="500 320" [portuguese]="500 492" [spanish]="590 492"
    [slot1]="500 170" [settings]="50 42" [manual_save]="130 42" [hub_play]="500 462" [next_match]="500 380"
    [league_play]="240 460" [easy]="330 340" [brazil]="215 360" [name_start]="505 482" [intro_arrow]="935 510"
    [speed_2x]="620 400" [yes]="400 365"
)

# Clicks a button by its name in $place, with click's pauses.
button() {
    local x y
    read -r x y <<<"${place[$1]}"
    click "$x" "$y" "${@:2}"
}

# Presses at one view point, drags to another over a few frames and releases there.
drag() {
    read -r x0 y0 < <(at "$1" "$2")
    read -r x1 y1 < <(at "$3" "$4")
    xdotool mousemove --window "$win" "$x0" "$y0" mousedown 1
    for i in 1 2 3 4; do
        sleep 0.03
        xdotool mousemove --window "$win" $((x0 + (x1 - x0) * i / 4)) $((y0 + (y1 - y0) * i / 4))
    done
    sleep 0.05
    xdotool mouseup 1
}

# A fingerprint of the window's pixels around a view point.
look() {
    read -r x y < <(at "$1" "$2")
    import -window "$win" -crop "40x30+$((x - 20))+$((y - 15))" +repage -format '%#' info:
}

# True when the pixels around a view point are all near one colour: "plain X Y R G B" (0 to 255, within 24 of each).
plain() {
    read -r x y < <(at "$1" "$2")
    import -window "$win" -crop "40x20+$((x - 20))+$((y - 10))" +repage \
        -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)] %[fx:int(255*standard_deviation)]' \
        info: | awk -v r="$3" -v g="$4" -v b="$5" '{
            exit !($4 < 16 && ($1 - r) ^ 2 < 576 && ($2 - g) ^ 2 < 576 && ($3 - b) ^ 2 < 576)
        }'
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}
