#!/usr/bin/env bash
# Builds, opens a tape (the demonstration tape unless one is given) in the
# real window under a virtual display with a window manager, and saves a
# picture of every page and of each dialog open over the window into
# build/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tape=${1:-$top/demo/demo.csw}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
out="$top/build/screenshots"
mkdir -p "$out"
# A private copy of the tape, so its colours file is never touched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$tape" "$work/"
colours="${tape%???}col"
[ -f "$colours" ] && cp "$colours" "$work/"
# openbox places and decorates the dialogs as a desktop would; with no
# platform theme the dialogs are Qt's own.
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  sh -c 'openbox & sleep 1; exec "$0" "$@"' \
  "$top/build/release/bin/screenshot_tour" "$work/$(basename "$tape")" "$out"
