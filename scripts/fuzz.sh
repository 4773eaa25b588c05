#!/bin/sh
# Builds the project-file fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz, makes the seed corpus and runs
# each target for a bounded time (RK_FUZZ_SECONDS, default 30) on a copy of it.
# A crash, a sanitizer finding or an exception other than the readers'
# refusals fails the script; the input is kept as build-fuzz/crash-*.
set -e
cd "$(dirname "$0")/.."
B=build-fuzz
SECS="${RK_FUZZ_SECONDS:-30}"
CC=clang CXX=clang++ cmake -S fuzz -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$B" -j"$(nproc)" >/dev/null
rm -rf "$B/seeds"
"$B/make_seeds" "$B/seeds"
for t in rk5 rk4; do
  rm -rf "$B/corpus-$t"
  mkdir -p "$B/corpus-$t"
  cp "$B/seeds/$t/"* "$B/corpus-$t/"
  if [ -d "fuzz/corpus/$t" ]; then cp "fuzz/corpus/$t/"* "$B/corpus-$t/"; fi
  echo "fuzz_$t: ${SECS} s"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "$B/fuzz_$t" -max_total_time="$SECS" -rss_limit_mb=4096 -print_final_stats=1 \
     -artifact_prefix="$B/crash-$t-" "$B/corpus-$t" >"$B/fuzz-$t.log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units)' "$B/fuzz-$t.log" || true
  else
    tail -n 60 "$B/fuzz-$t.log"
    echo "fuzz_$t failed; see $B/fuzz-$t.log" >&2
    exit 1
  fi
done
