#!/usr/bin/env bash
# The built program itself on a real X server: it starts from a scratch program folder, shows
# its window, ends with status 0 in each of its ways of quitting, says nothing on standard
# error and leaves its home folder as it found it. What only a real process shows (teardown,
# exit status, files left behind) is checked here; each button's behaviour is tested elsewhere.
#
# Usage: real_program.sh EXECUTABLE RESOURCES_FOLDER
set -u

exe=${1:?executable} resources=${2:?resources folder}
main_title='^Outil de génération de fiches poisson$'
# The main window's design height: the rest of its outer height is the menu bar.
design_height=626

fail() {
    echo "FAIL: $*" >&2
    for f in "$scratch/log" "$scratch/xvfb.log"; do
        [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

scratch=$(mktemp -d) || exit 1
xpid="" prog=""
cleanup() {
    [ -n "$prog" ] && kill -9 "$prog" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
done

mkdir -p "$scratch/prog/bin" "$scratch/home" "$scratch/run" || fail "no scratch folder"
chmod 700 "$scratch/run"
cp "$exe" "$scratch/prog/bin/" && cp -r "$resources" "$scratch/prog/Resources" || fail "cannot copy the program"

# Xvfb takes the first free display number and tells it on a file descriptor, so that runs
# side by side never share a display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
done
display=$(head -n 1 "$scratch/display" 2>/dev/null)
[ -n "$display" ] || fail "no X server could start"
export DISPLAY=":$display"

# Starts the program as a user's desktop would, with nothing of this shell's environment but
# the display, and waits for the main window and the end of the splash. The session bus named
# is not there: without one, the D-Bus library would start a bus of its own that keeps its
# address below the home folder.
start() {
    (cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$scratch/home" \
        XDG_RUNTIME_DIR="$scratch/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/run/no-bus" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        "$scratch/prog/bin/ombrelix" >"$scratch/log" 2>&1) &
    prog=$!
    wid=$(timeout 30 xdotool search --sync --name "$main_title" 2>/dev/null | head -n 1)
    [ -n "$wid" ] || fail "$case: the main window never appeared"
    local _
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Ombrelix$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^Ombrelix$' >/dev/null 2>&1 && fail "$case: the splash never closed"
    local height
    height=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^HEIGHT=//p')
    menubar=$((height - design_height))
}

# Clicks the middle of a control of the main window, given by its place on the card.
click() {
    local left=$1 top=$2 width=$3 height=${4:-22}
    xdotool mousemove --window "$wid" $((left + width / 2)) $((menubar + top + height / 2)) click 1
    sleep 0.5
}

key() {
    xdotool key "$@"
    sleep 0.5
}

focus_main() {
    xdotool windowfocus --sync "$wid"
    sleep 0.2
}

expect_window() {
    timeout 10 xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1 || fail "$case: no window '$1'"
}

# Waits for the process to end and checks how it ended and what it left.
finish() {
    local _
    for _ in $(seq 100); do
        kill -0 "$prog" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$prog" 2>/dev/null && fail "$case: the program was still running 10 s after quitting"
    wait "$prog"
    local status=$?
    prog=""
    [ "$status" = 0 ] || fail "$case: the program ended with status $status (want 0)"
    [ -s "$scratch/log" ] && fail "$case: the program wrote to standard error"
    local left
    left=$(cd "$scratch/home" && find . -mindepth 1 | head -n 5)
    [ -z "$left" ] || fail "$case: left in the home folder: $left"
    echo "ok: $case"
}

case="Quitter"
start
click 807 590 57
finish

case="Ctrl+Q"
start
focus_main
key ctrl+q
finish

case="File > Quit"
start
xdotool mousemove --window "$wid" 20 $((menubar / 2)) click 1
sleep 0.5
key Down Return
finish

case="Ctrl+Q with the other windows open, after a cancelled file dialog"
start
click 561 590 60 # Lire
expect_window 'Chargez un fichier'
key Escape       # the dialog
key Return       # "Aucun fichier sélectionné!"
focus_main
click 262 587 122 # Créer la fiche html
key Return
focus_main
click 390 587 86 # Voir la fiche
key Return       # the warning about the viewer
expect_window '^HTML Viewer$'
focus_main
click 698 591 47 # Aide
expect_window '^Aide$'
focus_main
click 730 20 128 # Ombrelix Info
expect_window '^Informations sur Ombrelix$'
focus_main
key ctrl+q
finish
