#!/usr/bin/env bash
# A DOS program reads keys typed through DOSBox's own window: DOSBox runs in
# an X server of this script's own (Xvfb), xdotool types into its window, and
# what the program printed (redirected to a file in DOS) must be EXPECTED.
#   keys_in_dosbox_window.sh PROGRAM.COM EXPECTED_FILE
set -euo pipefail
program="$1"
expected="$2"
for tool in Xvfb xdotool dosbox; do
    command -v "$tool" > /dev/null || { echo "keys_in_dosbox_window: $tool is not installed" >&2; exit 1; }
done
name="$(basename "$program" | tr '[:lower:]' '[:upper:]')"
work="$(mktemp -d "${TMPDIR:-/tmp}/gfx13-dosbox-keys.XXXXXX")"
xvfb_pid=
dosbox_pid=
cleanup() {
    [ -z "$dosbox_pid" ] || kill "$dosbox_pid" 2> /dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/c" "$work/home"
cp "$program" "$work/c/$name"
cat > "$work/dosbox.conf" << CONF
[sdl]
output=surface
[cpu]
core=normal
cycles=fixed 20000
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c "$work/c"
c:
$name > OUT.TXT
exit
CONF

# The X server picks a free display and writes its number on fd 3.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "keys_in_dosbox_window: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

HOME="$work/home" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 60 dosbox -conf "$work/dosbox.conf" -noconsole -exit \
    > "$work/dosbox.log" 2>&1 &
dosbox_pid=$!
window=$(timeout 20 xdotool search --sync --name DOSBox | head -n1) || true
[ -n "$window" ] || { echo "keys_in_dosbox_window: no DOSBox window" >&2; cat "$work/dosbox.log" >&2; exit 1; }
xdotool windowfocus --sync "$window" || true
sleep 2  # until the program waits in read_key
type_key() { xdotool "$@"; sleep 0.2; }
type_key key a
type_key key z
type_key keydown shift
type_key key q
type_key keyup shift
for key in Up Down Left Right Return Escape; do type_key key "$key"; done

status=0
wait "$dosbox_pid" || status=$?
dosbox_pid=
[ "$status" = 0 ] || { echo "keys_in_dosbox_window: DOSBox ended with $status" >&2; cat "$work/dosbox.log" >&2; exit 1; }
[ -f "$work/c/OUT.TXT" ] || { echo "keys_in_dosbox_window: $name wrote no output" >&2; exit 1; }
if ! diff <(tr -d '\r' < "$work/c/OUT.TXT") "$expected"; then
    echo "keys_in_dosbox_window: $name read other keys than were typed (above: printed, expected)" >&2
    exit 1
fi
