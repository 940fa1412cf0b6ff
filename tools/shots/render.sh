# What every screenshot tool's render.sh shares, sourced by it: the tree and its build folder, the
# tool built, and the tool run under a virtual X server, so that Qt Quick draws with OpenGL (Mesa)
# as on a device and the shader effects (glow, shadows, masks, the iris, outlines) are drawn; the
# offscreen platform would fall back to the software renderer, which skips them (see ui/README.md).
#     source tools/shots/render.sh TOOL     then     shots_run ARGUMENTS...
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
shots_tool="$1"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target "$shots_tool"

# Runs the tool with the arguments given; settings put before the call (`LC_ALL=fr_FR.UTF-8 shots_run
# ...`) reach the tool's environment.
shots_run() {
    xvfb-run -a -s "-screen 0 1920x1800x24" env QT_QPA_PLATFORM=xcb "$build/tools/$shots_tool/$shots_tool" "$@"
}
