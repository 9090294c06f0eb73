#!/usr/bin/env bash
# Held keys in DOSBox's own window: DOSBox runs in an X server of this
# script's own (Xvfb), and xdotool holds the grey Right arrow down for two
# seconds, then types Escape. The program (driver_probe.cpp "keys") counts the
# BIOS ticks in which its keyboard handler had Right held: about 36 (a BIOS
# tick is 1/18.2 s), and the keys must have reached the BIOS as well.
#   held_keys_in_dosbox_window.sh PROGRAM.COM
set -euo pipefail
program="$1"
for tool in Xvfb xdotool dosbox; do
    command -v "$tool" > /dev/null || { echo "held_keys_in_dosbox_window: $tool is not installed" >&2; exit 1; }
done
name="$(basename "$program" | tr '[:lower:]' '[:upper:]')"
work="$(mktemp -d "${TMPDIR:-/tmp}/gfx13-dosbox-held.XXXXXX")"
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
$name keys > OUT.TXT
exit
CONF

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "held_keys_in_dosbox_window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

HOME="$work/home" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 60 dosbox -conf "$work/dosbox.conf" -noconsole -exit \
    > "$work/dosbox.log" 2>&1 &
dosbox_pid=$!
window=$(timeout 20 xdotool search --sync --name DOSBox | head -n1) || true
[ -n "$window" ] || { echo "held_keys_in_dosbox_window: no DOSBox window" >&2; exit 1; }
xdotool windowfocus --sync "$window" || true
# Until the program has its handler in place ("ready" in its output, which
# DOSBox may write out only at the end: then as long as that takes).
for _ in $(seq 1 25); do grep -q ready "$work/c/OUT.TXT" 2> /dev/null && break; sleep 0.1; done
sleep 0.5
xdotool keydown Right
sleep 2
xdotool keyup Right
sleep 0.3
xdotool key Escape

status=0
wait "$dosbox_pid" || status=$?
dosbox_pid=
[ "$status" = 0 ] || { echo "held_keys_in_dosbox_window: DOSBox ended with $status" >&2; cat "$work/dosbox.log" >&2; exit 1; }
output="$(tr -d '\r' < "$work/c/OUT.TXT")"
echo "$output"
held=$(echo "$output" | sed -n 's/^Right held for \([0-9]*\) BIOS ticks$/\1/p')
[ -n "$held" ] || { echo "held_keys_in_dosbox_window: no count of the held key" >&2; exit 1; }
# Two seconds are 36.4 ticks; the X server's and DOSBox's timing add a few.
[ "$held" -ge 32 ] && [ "$held" -le 42 ] ||
    { echo "held_keys_in_dosbox_window: Right held for $held ticks, expected about 36" >&2; exit 1; }
echo "$output" | grep -q '^the BIOS had the keys too$' ||
    { echo "held_keys_in_dosbox_window: the keys did not reach the BIOS" >&2; exit 1; }
