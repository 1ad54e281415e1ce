#!/bin/bash
# window_test.sh GAME CLOSE_WINDOW, under an X server: plays the showcase in a real window with a real pointer.
set -euo pipefail
game=$1 closeWindow=$2
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

scratch=$(mktemp -d)
log=$scratch/log
pid=
trap '[[ -z $pid ]] || kill -KILL $pid; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# await TEXT [COUNT]: until the log has that many lines with the text.
await() {
    for _ in {1..300}; do
        (($(grep -c -- "$1" "$log") >= ${2:-1})) && return
        sleep 0.1
    done
    fail "the log never said '$1'"
}

launch() {
    : >"$log"
    "$game" --verbose --content tests/fixtures/showcase --data-dir "$scratch" 2>>"$log" &
    pid=$!
    await "The picture is 540 x 960"
    window=$(xdotool search --sync --onlyvisible --name "Pallowmere Showcase")
}

expectCleanExit() {
    await "Quitting"
    local status=0
    wait $pid || status=$?
    pid=
    ((status == 0)) || fail "exit status $status after $1"
}

pointAt() { xdotool mousemove --window "$window" "$1" "$2"; }

# clickSwitch X Y: clicks there until the switch says so once more. On a loaded machine the first click may come
# before the window is ready for it.
clickSwitch() {
    local before
    before=$(grep -c "Clicked .*/Switch$" "$log" || true)
    for _ in {1..20}; do
        pointAt "$1" "$2"
        xdotool click 1
        for _ in {1..10}; do
            (($(grep -c "Clicked .*/Switch$" "$log") > before)) && return
            sleep 0.1
        done
    done
    fail "the log never said 'Clicked .*/Switch' after a click at $1 $2"
}

# In the window as it opens.
buttonX=476 buttonY=562
listX=150 listY=850

launch
clickSwitch $buttonX $buttonY

pointAt $listX $listY
xdotool mousedown 1 mousemove_relative -- 0 -30 mousemove_relative -- 0 -30 mouseup 1
await "Dragging .*/List$"

# Half as tall and far wider: the picture is halved and centred, and the pointer has to follow it.
xdotool windowsize "$window" 670 480
await "The picture is 270 x 480"
clickSwitch $((200 + buttonX / 2)) $((buttonY / 2))

xdotool windowunmap "$window"
await Paused
xdotool windowmap "$window"
await Resumed

"$closeWindow" "$window"
expectCleanExit "closing the window"

for signal in INT TERM; do
    launch
    kill -$signal $pid
    expectCleanExit SIG$signal
done

env -u DISPLAY "$game" --content tests/fixtures/showcase --data-dir "$scratch" 2>"$log" && fail "it ran without a display"
[[ $(wc -l <"$log") == 1 ]] && grep -q "no display" "$log" || fail "expected one line about the missing display"
