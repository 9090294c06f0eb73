#!/usr/bin/env bash
# The store path with the window open against headless, in one run:
# fpsbench-pm32 and the clear benchmarks, alternating, each way seven times unless GFX13_BENCH_ROUNDS says.
#   compare_display.sh <bin folder>
# Uses the X server in DISPLAY, or starts an Xvfb of its own.
set -euo pipefail
bin=$1
rounds=${GFX13_BENCH_ROUNDS:-7}
xvfb_pid=
# A lock naming a process that is gone (a server killed outright) holds
# nothing: the next server on that number clears it and its socket.
display_held() {
  local lock=/tmp/.X$1-lock pid
  [ -e "$lock" ] || { [ -e /tmp/.X11-unix/X$1 ]; return; }
  pid=$(tr -dc 0-9 < "$lock")
  [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null
}
if [ -z "${DISPLAY:-}" ]; then
  display=
  for n in $(seq 90 199); do
    display_held $n || { display=:$n; break; }
  done
  [ -n "$display" ] || { echo "compare_display.sh: every display number from 90 to 199 is held" >&2; exit 1; }
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done
fi

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Each round runs both ways back to back, so that a busy machine weighs on both alike.
results=$(mktemp)
trap 'rm -f "$results"; [ -z "$xvfb_pid" ] || kill $xvfb_pid' EXIT
for round in $(seq $rounds); do
  for way in headless window; do
    if [ $way = window ]; then export GFX13_DISPLAY=window:close; else unset GFX13_DISPLAY; fi
    echo "$way fpsbench $("$bin/fpsbench-pm32" | awk '{print $1}')" >>"$results"
    "$bin/bench_pm32" --benchmark_filter='^(clear_screen|BM_clear_screen_then_palette_read)$' --benchmark_min_time=0.2 2>/dev/null |
      awk -v way=$way '/^(clear_screen|BM_clear_screen_then_palette_read)_median / {sub(/_median$/, "", $1); print way, $1, $2}' >>"$results"
  done
done
unset GFX13_DISPLAY

echo "$rounds rounds, headless and with a window open (GFX13_DISPLAY=window:close), alternating:"
for what in fpsbench clear_screen BM_clear_screen_then_palette_read; do
  unit=$([ $what = fpsbench ] && echo FPS || echo ns)
  for way in headless window; do
    values=$(awk -v w=$way -v t=$what '$1 == w && $2 == t {print $3}' "$results")
    printf '  %-34s %-8s median %12s %s   (%s)\n' "$what" "$way" "$(echo "$values" | median)" "$unit" "$(echo $values)"
  done
done
