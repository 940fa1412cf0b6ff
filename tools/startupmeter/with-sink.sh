#!/usr/bin/env bash
# The application's memory with a sound device against without one. Qt 6.4 finds audio outputs only
# through PulseAudio, and without an output the sound pool never makes a player. This starts a
# private PulseAudio daemon with a null sink on a socket of its own, runs startupmeter offscreen
# once without it and once with it (only the measured processes are told of it), and reports both.
#
#   tools/startupmeter/with-sink.sh [--keep-pulseaudio] [startupmeter arguments, default --rounds 3 --games 3]
#
# pulseaudio is installed with apt-get (as root) when missing, and removed again at the end with
# whatever it brought, unless --keep-pulseaudio: an installed daemon is started on demand by the
# PulseAudio client library of a user other than root, which would change what the sound tests
# see. The daemon is stopped however the script ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
keep=0
args=()
for argument in "$@"; do
  case "$argument" in
    --keep-pulseaudio) keep=1 ;;
    *) args+=("$argument") ;;
  esac
done
[ ${#args[@]} -gt 0 ] || args=(--rounds 3 --games 3)

installed=()
runtime=""
daemon=""
cleanup() {
  if [ -n "$daemon" ]; then
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
  [ -z "$runtime" ] || rm -rf "$runtime"
  if [ ${#installed[@]} -gt 0 ] && [ "$keep" = 0 ]; then
    echo "with-sink: removing what was installed for the measurement: ${installed[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${installed[@]}" >/dev/null
  fi
}
trap cleanup EXIT

installedPackages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

if ! command -v pulseaudio >/dev/null; then
  if [ "$(id -u)" != 0 ]; then
    echo "with-sink: pulseaudio is missing; run as root to have it installed" >&2
    exit 1
  fi
  before="$(installedPackages)"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends pulseaudio >/dev/null
  mapfile -t installed < <(comm -13 <(echo "$before") <(installedPackages))
fi

if [ ! -f "$build/build.ninja" ]; then
  bash "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target vellmoor startupmeter startupfloor >/dev/null
meter="$build/tools/startupmeter/startupmeter"

# Everything the daemon keeps, and the clients' settings (no starting a daemon of their own), in one
# folder that goes at the end.
runtime="$(mktemp -d /tmp/vellmoor-sink.XXXXXX)"
mkdir -p "$runtime/run" "$runtime/state" "$runtime/config"
echo "autospawn = no" >"$runtime/client.conf"
socket="$runtime/native"
env HOME="$runtime" XDG_CONFIG_HOME="$runtime/config" PULSE_RUNTIME_PATH="$runtime/run" \
  PULSE_STATE_PATH="$runtime/state" PULSE_CLIENTCONFIG="$runtime/client.conf" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=info \
  --log-target="file:$runtime/daemon.log" \
  --load="module-null-sink sink_name=vellmoor_sink" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" 2>/dev/null &
daemon=$!
for _ in $(seq 50); do
  [ -S "$socket" ] && break
  kill -0 "$daemon" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  echo "with-sink: the PulseAudio daemon did not start; its log:" >&2
  cat "$runtime/daemon.log" >&2 || true
  exit 1
fi

echo "== offscreen, no sound device"
QT_QPA_PLATFORM=offscreen "$meter" "${args[@]}" | tee "$runtime/without.txt"
echo
echo "== offscreen, a null sink on a private PulseAudio daemon"
QT_QPA_PLATFORM=offscreen PULSE_SERVER="unix:$socket" PULSE_CLIENTCONFIG="$runtime/client.conf" \
  PULSE_COOKIE="$runtime/cookie" "$meter" "${args[@]}" | tee "$runtime/with.txt"

streams="$(grep -c "Created input" "$runtime/daemon.log" || true)"
echo
echo "== summary (app minus floor, medians): without / with a sound device"
for what in "first screen (MB)" "9x6 level game (MB)" "level game, last game (MB)" "first frame (ms)"; do
  # A row is missing when it does not apply (the series with a single game).
  without="$(grep -F "$what" "$runtime/without.txt" | awk '{ print $(NF-4) }' || true)"
  with="$(grep -F "$what" "$runtime/with.txt" | awk '{ print $(NF-4) }' || true)"
  [ -z "$without$with" ] || printf '  %-30s %9s / %9s\n' "$what" "${without:--}" "${with:--}"
done
echo "  streams the sink played: $streams"
