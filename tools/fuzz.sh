#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) of a build made with
# -DKORDELA_FUZZ=ON for a number of runs or seconds each, at low priority.
#
#   tools/fuzz.sh [-r runs | -t seconds] [-b build folder] [target...]
#
# Default: 1,000,000 runs in build-asan/. Each target starts from the seeds
# made from the sample installation and from its inputs of past findings in
# tests/fuzz/regressions/<target>/, and keeps what it learns in
# <build>/fuzz/corpus/<target>/. A finding is written to
# <build>/fuzz/findings/<target>/ and fails the run; minimise it with
# `<target> -minimize_crash=1 -runs=100000 <file>` and add it to regressions.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-runs=1000000)
build=build-asan
while getopts "r:t:b:" option; do
  case "$option" in
    r) limit=(-runs="$OPTARG") ;;
    t) limit=(-max_total_time="$OPTARG") ;;
    b) build="$OPTARG" ;;
    *) echo "usage: $0 [-r runs | -t seconds] [-b build folder] [target...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

fuzz_dir="$build/tests/fuzz"
if [ ! -x "$fuzz_dir/make_fuzz_seeds" ]; then
  echo "no fuzz targets in $build: configure it with clang and -DKORDELA_SANITIZE=ON -DKORDELA_FUZZ=ON, then ninja fuzzers" >&2
  exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$fuzz_dir"/*_fuzz; do targets+=("$(basename "$program")"); done
fi

# Allocations at half the cost: no fill of new blocks, no allocation stacks
# and a small quarantine (run a finding again on its own for the full
# report).
export ASAN_OPTIONS="${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=0:quarantine_size_mb=4}"

work="$build/fuzz"
rm -rf "$work/seeds"
"$fuzz_dir/make_fuzz_seeds" "$build/install-root" "$work/seeds"

failed=()
for target in "${targets[@]}"; do
  corpus="$work/corpus/$target"
  findings="$work/findings/$target"
  regressions="tests/fuzz/regressions/$target"
  mkdir -p "$corpus" "$findings" "$regressions" "$work/seeds/$target"
  log="$work/$target.log"
  # A unit over 10 s is a hang, a process over 2 GB or one allocation over
  # 256 MB is runaway memory: the program's files are a few kB, and inputs of
  # up to 4 kB reach every rule of their formats.
  if nice -n 19 "$fuzz_dir/$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
      -dict=tests/fuzz/fuzz.dict -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" "$work/seeds/$target" "$regressions" >"$log" 2>&1; then
    result=passed
  else
    result=FAILED
    failed+=("$target")
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cover=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  printf '%-26s %-6s %9s runs %6s/s  %s  (%s)\n' "$target" "$result" "${runs:-?}" "${speed:-?}" "${cover:-}" "$log"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (see $work/findings/)" >&2
  exit 1
fi
