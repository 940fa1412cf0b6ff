#!/usr/bin/env bash
# Makes resources/ads/rewarded.mp4, the short rewarded video that the built-in ads client serves:
# six seconds of drifting colour with the game's name and a heart, over the victory jingle.
# Needs: ffmpeg and the DejaVu fonts (scripts/packages.txt); run tools/sounds/make-sounds.sh first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
out="$root/resources/ads"
mkdir -p "$out"
ffmpeg -nostdin -y -loglevel error \
  -f lavfi -i "gradients=s=360x640:c0=0x2a1458:c1=0x7a2d9c:c2=0xd9487a:c3=0x2d5fd9:n=4:speed=0.02:r=24:seed=7" \
  -i "$root/resources/sounds/victory.mp3" \
  -filter_complex "[0:v]drawtext=fontfile=$font:text='Vellmoor':fontsize=54:fontcolor=white:borderw=4:bordercolor=black:x=(w-tw)/2:y=h*0.36,drawtext=fontfile=$font:text='+1 ♥':fontsize=64:fontcolor=0xffd9cf:borderw=4:bordercolor=black:x=(w-tw)/2:y=h*0.52:alpha='min(1,t/1.5)'[v];[1:a]apad[a]" \
  -map "[v]" -map "[a]" -t 6 -c:v libx264 -preset slow -crf 30 -pix_fmt yuv420p -profile:v baseline \
  -c:a aac -b:a 64k -ac 1 -movflags +faststart -map_metadata -1 -fflags +bitexact "$out/rewarded.mp4"
ls -la "$out/rewarded.mp4"
