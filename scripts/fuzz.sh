#!/bin/sh
# Builds the project-file fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz, makes the seed corpus and runs
# each target for a bounded time on a copy of it: the two readers for
# RK_FUZZ_SECONDS each (default 30), then the calculation and drawing of the
# files the current reader accepts for RK_FUZZ_CALC_SECONDS (default 30),
# seeded with the golden projects. A crash, a sanitizer finding or an
# exception other than the readers' refusals fails the script; the input is
# kept as build-fuzz/crash-*.
set -e
cd "$(dirname "$0")/.."
B=build-fuzz
SECS="${RK_FUZZ_SECONDS:-30}"
CALC_SECS="${RK_FUZZ_CALC_SECONDS:-30}"
CC=clang CXX=clang++ cmake -S fuzz -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$B" -j"${RK_JOBS:-$(nproc)}"
rm -rf "$B/seeds"
"$B/make_seeds" "$B/seeds"

# run TARGET CORPUS SECONDS [libFuzzer options]
run() {
  t="$1"
  corpus="$2"
  secs="$3"
  shift 3
  echo "fuzz_$t: ${secs} s"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "$B/fuzz_$t" -max_total_time="$secs" -rss_limit_mb=4096 -print_final_stats=1 \
     -artifact_prefix="$B/crash-$t-" "$@" "$corpus" >"$B/fuzz-$t.log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units)' "$B/fuzz-$t.log" || true
  else
    tail -n 60 "$B/fuzz-$t.log"
    echo "fuzz_$t failed; see $B/fuzz-$t.log" >&2
    exit 1
  fi
}

for t in rk5 rk4; do
  rm -rf "$B/corpus-$t"
  mkdir -p "$B/corpus-$t"
  cp "$B/seeds/$t/"* "$B/corpus-$t/"
  if [ -d "fuzz/corpus/$t" ]; then cp "fuzz/corpus/$t/"* "$B/corpus-$t/"; fi
  run "$t" "$B/corpus-$t" "$SECS"
done

# The calculation target starts from projects that calculate: the golden
# fixtures the reader accepts (the damaged ones it refuses are left out) and
# the seeds of a new and of a full project.
rm -rf "$B/corpus-calc"
mkdir -p "$B/corpus-calc"
cp "$B/seeds/rk5/new.rk5" "$B/seeds/rk5/full.rk5" "$B/corpus-calc/"
for f in tests/golden/*.rk5; do
  case "$(basename "$f")" in
    damaged_*) ;;
    *) cp "$f" "$B/corpus-calc/" ;;
  esac
done
if [ -d fuzz/corpus/calc ]; then cp fuzz/corpus/calc/* "$B/corpus-calc/"; fi
run calc "$B/corpus-calc" "$CALC_SECS" -dict=fuzz/coordinates.dict -timeout=60
