#!/bin/sh
# Set up, build and start the program.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build -DRK_BUILD_TESTS=OFF -DRK_BUILD_BENCH=OFF >/dev/null
cmake --build build --target rokusamu -j"$(nproc)"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display: starting under Xvfb" >&2
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./build/rokusamu "$@"
fi
exec ./build/rokusamu "$@"
