#!/usr/bin/env bash
# Builds the fuzz targets (Clang's libFuzzer with AddressSanitizer and
# UBSan) in build-fuzz/ and runs each one for a bounded time on a copy of
# its seed corpus in tests/fuzz/<target>/. A crash, an abort, a leak or an
# input that takes longer than a second fails the run (the targets' standard
# output is closed: the rule-base reader warns there); the input that did
# it is left in build-fuzz/fuzz-artifacts/.
#   scripts/fuzz.sh [seconds per target]     (default 30)
# The mutations start from a fixed seed (PALVEX_FUZZ_SEED, default 1) so that
# a run repeats what the last one explored; set another seed to explore anew.
# Inputs stay within 64 KiB (-max_len): a longer one is slow under the
# sanitizers without reaching more code, and the fuzzer's runs per second fall
# with its longest input. Larger files that once failed are kept in
# tests/fuzz/replay/<target>/, which the test suite replays but the fuzzer
# does not seed from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" fuzz
seconds="${1:-30}"
dir="$root/build-fuzz"
jobs="${PALVEX_JOBS:-$(nproc)}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DPALVEX_FUZZ=ON -DPALVEX_TESTS=OFF -DPALVEX_GUI=OFF -DPALVEX_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target palvex_fuzz

# The file-reading targets rewrite one scratch file per input: keep it in
# memory, in a folder of this run that goes when the run ends (libFuzzer
# leaves without running the targets' clean-up).
base="${TMPDIR:-}"
if [[ -z "$base" && -d /dev/shm && -w /dev/shm ]]; then
  base=/dev/shm
fi
scratch="$(mktemp -d "${base:-/tmp}/palvex-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
# Memory goes back to the system only at exit: on a busy machine that
# release alone once took a trivial input past the one-second limit.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:symbolize=1:allocator_release_to_os_interval_ms=-1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
artifacts="$dir/fuzz-artifacts"
rm -rf "$artifacts" && mkdir -p "$artifacts"
failed=()
for exe in "$dir"/tests/fuzz/fuzz_*; do
  [[ -x "$exe" && -f "$exe" ]] || continue
  name="${exe##*/fuzz_}"
  seeds="$root/tests/fuzz/$name"
  work="$dir/fuzz-corpus/$name"
  log="$dir/fuzz-$name.log"
  rm -rf "$work" && mkdir -p "$work"
  echo "== fuzz $name: ${seconds} s"
  if "$exe" -max_total_time="$seconds" -timeout=1 -max_len=65536 -seed="${PALVEX_FUZZ_SEED:-1}" -close_fd_mask=1 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$name-" "$work" "$seeds" >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs|^stat::number_of_executed_units' "$log" || tail -n 5 "$log"
  else
    tail -n 60 "$log"
    echo "== fuzz $name FAILED (input in $artifacts)"
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran without a fault"
