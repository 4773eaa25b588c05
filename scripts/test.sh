#!/bin/sh
# Set up, build and run every test: the core tests built with clang, the
# project-file fuzz targets for a bounded time, the core, GUI and driver
# suites under AddressSanitizer and UndefinedBehaviorSanitizer, then the same
# suites in the ordinary build, and every benchmark once.
#
# The builds show their output. The ordinary build and the clang build treat
# warnings as errors (RK_WERROR), so a warning fails the run. RK_JOBS sets
# the parallel jobs of the builds and tests (default: every processor).
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export LC_ALL=C
export QT_QPA_PLATFORM=offscreen
JOBS="${RK_JOBS:-$(nproc)}"

# The program, every test and the benchmarks.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRK_BUILD_BENCH=ON -DRK_WERROR=ON
cmake --build build-test -j"$JOBS"

# The whole program under the sanitizers: the core, the GUI library, the
# driver, the GUI tests and the program. Its warnings show but do not fail
# the run: GCC warns differently without optimisation and with the
# sanitizers' instrumentation.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRK_SANITIZE=ON \
      -DRK_BUILD_GUI=ON -DRK_BUILD_BENCH=OFF -DRK_WERROR=OFF
cmake --build build-asan -j"$JOBS" --target rokusamu core_tests gui_tests rk_driver

# The core, the GUI library and every test compiled with clang as well (the
# fuzz targets build the core with it); the core tests run there too.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release \
      -DRK_BUILD_BENCH=OFF -DRK_WERROR=ON
cmake --build build-clang -j"$JOBS" --target core_tests gui_tests rk_driver
echo "== core tests built with clang"
build-clang/tests/core_tests --gtest_brief=1

# Every benchmark once, so that one that crashes or reports an error fails
# the run; no figure is checked. Google Benchmark 1.7 takes the minimum time
# as plain seconds ("0.5", not 1.8's "0.5s" or "1x"); 0 runs one iteration.
echo "== every benchmark once"
for b in rk_bench rk_bench_gui; do
  out="build-test/bench/$b.smoke.txt"
  if ! "build-test/bench/$b" --benchmark_min_time=0 >"$out" 2>&1; then
    cat "$out"
    echo "$b failed" >&2
    exit 1
  fi
  cat "$out"
  if grep -q "ERROR OCCURRED" "$out"; then
    echo "$b: a benchmark reported an error" >&2
    exit 1
  fi
done

if [ -f scripts/fuzz.sh ]; then
  sh scripts/fuzz.sh
fi

echo "== core, GUI and driver tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan_suppressions.txt" \
   ctest --output-on-failure -j"$JOBS")

echo "== all tests"
(cd build-test && ctest --output-on-failure -j"$JOBS")
