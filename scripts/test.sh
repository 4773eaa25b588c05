#!/bin/sh
# Set up, build and run every test: the project-file fuzz targets for a
# bounded time, the core suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the core, GUI and golden suites.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export LC_ALL=C
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$JOBS" >/dev/null

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRK_SANITIZE=ON \
      -DRK_BUILD_GUI=OFF -DRK_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$JOBS" --target core_tests >/dev/null

if [ -f scripts/fuzz.sh ]; then
  sh scripts/fuzz.sh
fi

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -R core_tests)

echo "== all tests"
(cd build-test && ctest --output-on-failure)
