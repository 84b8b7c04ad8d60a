#!/usr/bin/env bash
# Installs what is missing, builds, and starts Taprolux with the arguments
# given (a tape file to open, if any).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$top/build/release/bin/Taprolux" "$@"
