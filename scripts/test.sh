#!/bin/sh
# Set up, build and run every test: the core tests built with clang, the
# project-file fuzz targets for a bounded time, the core, GUI and driver
# suites under AddressSanitizer and UndefinedBehaviorSanitizer, then the same
# suites in the ordinary build.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export LC_ALL=C
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$JOBS" >/dev/null

# The whole program under the sanitizers: the core, the GUI library, the
# driver, the GUI tests and the program.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRK_SANITIZE=ON \
      -DRK_BUILD_GUI=ON -DRK_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$JOBS" --target rokusamu core_tests gui_tests rk_driver >/dev/null

# The core, the GUI library and every test compiled with clang as well (the
# fuzz targets build the core with it); the core tests run there too.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release \
      -DRK_BUILD_BENCH=OFF >/dev/null
cmake --build build-clang -j"$JOBS" --target core_tests gui_tests rk_driver >/dev/null
echo "== core tests built with clang"
build-clang/tests/core_tests --gtest_brief=1

if [ -f scripts/fuzz.sh ]; then
  sh scripts/fuzz.sh
fi

echo "== core, GUI and driver tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$JOBS")

echo "== all tests"
(cd build-test && ctest --output-on-failure -j"$JOBS")
