#!/usr/bin/env bash
# The store path with the window open against headless, in one run:
# fpsbench-pm32 and the clear benchmarks, alternating, each way five times.
#   compare_display.sh <bin folder>
# Uses the X server in DISPLAY, or starts an Xvfb of its own.
set -euo pipefail
bin=$1
rounds=5
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 199); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }
  done
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid' EXIT
  export DISPLAY=$display
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done
fi

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

: >/tmp/gfx13-fps-headless.$$
: >/tmp/gfx13-fps-window.$$
for _ in $(seq $rounds); do
  env -u GFX13_DISPLAY "$bin/fpsbench-pm32" | awk '{print $1}' >>/tmp/gfx13-fps-headless.$$
  GFX13_DISPLAY=window:close "$bin/fpsbench-pm32" | awk '{print $1}' >>/tmp/gfx13-fps-window.$$
done
echo "fpsbench-pm32, $rounds runs each (FPS):"
echo "  headless: $(tr '\n' ' ' </tmp/gfx13-fps-headless.$$) median $(median </tmp/gfx13-fps-headless.$$)"
echo "  window:   $(tr '\n' ' ' </tmp/gfx13-fps-window.$$) median $(median </tmp/gfx13-fps-window.$$)"
rm -f /tmp/gfx13-fps-headless.$$ /tmp/gfx13-fps-window.$$

filter='BM_clear_screen'
for way in headless window; do
  echo "bench_pm32 $filter, $way:"
  if [ $way = window ]; then export GFX13_DISPLAY=window:close; else unset GFX13_DISPLAY; fi
  "$bin/bench_pm32" --benchmark_filter="$filter" --benchmark_repetitions=$rounds \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_(median|stddev) '
done
