#!/usr/bin/env bash
# The tones in a WAV capture of DOSBox's (16-bit PCM, the first channel read),
# as the runs of one steady pitch they make: for each run of at least
# MIN_SECONDS, its pitch in Hz and its length in seconds, one per line. The
# pitch of each tenth of a second is counted from the wave's rising crossings
# of its own mean, so that a square wave with any offset counts as well.
#   capture_tones.sh FILE.wav [MIN_SECONDS]
set -euo pipefail
file="$1"
min_seconds="${2:-0.2}"
header() { od -An -j "$1" -N "$2" -t u"$2" -v -- "$file" | tr -d ' '; }
[ "$(head -c 4 -- "$file")" = RIFF ] || { echo "capture_tones: $file is not a WAV file" >&2; exit 1; }
channels=$(header 22 2)
rate=$(header 24 4)
bits=$(header 34 2)
[ "$bits" = 16 ] || { echo "capture_tones: $file holds $bits-bit samples, not 16-bit" >&2; exit 1; }
od -An -j 44 -t d2 -v -w2 -- "$file" | awk -v channels="$channels" -v rate="$rate" -v min_seconds="$min_seconds" '
    function window_end(    mean, i, crossings, above, low, high, pitch) {
        if (n == 0) return
        mean = sum / n
        # Hysteresis of a tenth of the swing: noise near the mean is no crossing.
        low = mean - (top - bottom) / 20
        high = mean + (top - bottom) / 20
        crossings = 0
        above = samples[0] > mean
        for (i = 1; i < n; ++i) {
            if (!above && samples[i] > high) { above = 1; ++crossings }
            else if (above && samples[i] < low) above = 0
        }
        pitch = (top - bottom > 1000) ? crossings * rate / n : 0
        run_take(pitch)
        n = 0; sum = 0; top = -40000; bottom = 40000
    }
    # Windows of one pitch (within 2 %) make a run; its pitch is their mean.
    function run_take(pitch) {
        if (run_windows > 0 && ((pitch == 0 && run_pitch == 0) ||
                                (run_pitch > 0 && pitch > 0 && pitch > run_pitch * 0.98 && pitch < run_pitch * 1.02))) {
            run_sum += pitch; ++run_windows; run_pitch = run_sum / run_windows
            return
        }
        run_end()
        run_pitch = pitch; run_sum = pitch; run_windows = 1
    }
    function run_end() {
        if (run_windows > 0 && run_pitch > 0 && run_windows * window_seconds >= min_seconds)
            printf "%.1f %.1f\n", run_pitch, run_windows * window_seconds
        run_windows = 0
    }
    BEGIN { window_seconds = 0.1; window = int(rate * window_seconds); n = 0; sum = 0; top = -40000; bottom = 40000 }
    (NR - 1) % channels == 0 {
        v = $1 + 0
        samples[n++] = v; sum += v
        if (v > top) top = v
        if (v < bottom) bottom = v
        if (n == window) window_end()
    }
    END { run_end() }'
