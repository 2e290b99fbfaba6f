#!/usr/bin/env bash
# Builds the save-file fuzzer with clang and runs it: ./tools/fuzz_save/run_fuzz.sh [SECONDS] [WORKERS]
# Exits non-zero when the fuzzer finds a crash or a broken invariant (the input is left in the
# working folder as crash-*).
set -euo pipefail
seconds="${1:-60}"
workers="${2:-1}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPANTOVIA_FUZZ=ON -DPANTOVIA_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
ninja -C "$build" fuzz_save >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/tools/fuzz_save/corpus/"* "$work/"
cd "$work"
# No allocation stacks: the fuzzer spends most of its time in allocations otherwise.
export ASAN_OPTIONS="malloc_context_size=0:quarantine_size_mb=8"
"$build/tools/fuzz_save/fuzz_save" -dict="$root/tools/fuzz_save/save.dict" -max_len=4096 \
  -max_total_time="$seconds" -jobs="$workers" -workers="$workers" "$work" 2>&1 | tail -n 3
if [ "$workers" -gt 1 ]; then
  total=0
  for log in fuzz-*.log; do
    n="$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#')"
    total=$((total + ${n:-0}))
    if grep -q 'ERROR\|invariant broken' "$log"; then cat "$log" >&2; exit 1; fi
  done
  echo "executions: $total"
fi
