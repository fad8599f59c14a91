#!/bin/bash
# Installs what is missing, builds the program and starts it, with the drawing
# named on the command line if any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build/release" --target quendol2 -j "$(nproc)"
exec "$root/build/release/quendol2" "$@"
