#!/usr/bin/env bash
# Regenerates the game's six sounds into resources/sounds: synth.py makes the raw notes, sox adds
# room and levels, ffmpeg encodes the jingles as MP3. Same output on every run.
# Needs: python3 with numpy, sox, ffmpeg (all in scripts/packages.txt).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/resources/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$root/tools/sounds/synth.py" "$work"

# -R: repeatable dither, so the files only change when the sounds do.
fx() { sox -R "$@"; }

mp3() {
  ffmpeg -nostdin -y -loglevel error -i "$1" -ac 1 -ar 44100 -c:a libmp3lame -b:a 96k \
    -map_metadata -1 -fflags +bitexact -flags:a +bitexact "$2"
}

mkdir -p "$out"
fx "$work/move.raw.wav" -b 16 "$out/move.wav" gain -n -6
fx "$work/convert.raw.wav" -b 16 "$out/convert.wav" pad 0 0.3 gain -6 reverb 35 50 60 gain -n -3

for name in countdown victory lose; do
  fx "$work/$name.raw.wav" "$work/$name.wav" pad 0 0.4 gain -6 reverb 40 50 70 gain -n -3
  mp3 "$work/$name.wav" "$out/$name.mp3"
done

# The soundtrack is periodic; reverb it as three copies in a row and keep the middle one, whose end
# runs straight into its start, so the loop has no seam.
raw="$work/soundtrack.raw.wav"
length=$(soxi -s "$raw")
fx "$raw" "$raw" "$raw" "$work/soundtrack.triple.wav" gain -6 reverb 45 50 80
fx "$work/soundtrack.triple.wav" -b 16 -r 22050 -c 1 "$out/soundtrack.wav" \
  trim "${length}s" "${length}s" gain -n -3

du -ch "$out"/* | tail -1
