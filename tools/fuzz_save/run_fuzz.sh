#!/usr/bin/env bash
# Builds the save-file fuzzer with clang and runs it: ./tools/fuzz_save/run_fuzz.sh [SECONDS] [WORKERS]
# Exits non-zero when the fuzzer finds a crash or a broken invariant. The inputs that did it are kept
# in the crash folder, $FUZZ_CRASH_DIR or else <build>/crashes (build: $FUZZ_BUILD_DIR or build-fuzz),
# with the workers' logs; the script prints where. FUZZ_BINARY runs that fuzzer instead of building one.
set -euo pipefail
seconds="${1:-60}"
workers="${2:-1}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
crashes="${FUZZ_CRASH_DIR:-$build/crashes}"
fuzzer="${FUZZ_BINARY:-}"
if [ -z "$fuzzer" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPANTOVIA_FUZZ=ON -DPANTOVIA_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
  ninja -C "$build" fuzz_save >/dev/null
  fuzzer="$build/tools/fuzz_save/fuzz_save"
fi
mkdir -p "$crashes"
# The corpus grows in a scratch copy; the crash folder lies outside it and is never removed here.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/tools/fuzz_save/corpus/"* "$work/"
touch "$work/.started"
cd "$work"
# No allocation stacks: the fuzzer spends most of its time in allocations otherwise.
export ASAN_OPTIONS="malloc_context_size=0:quarantine_size_mb=8"
status=0
"$fuzzer" -dict="$root/tools/fuzz_save/save.dict" -max_len=4096 -max_total_time="$seconds" \
  -jobs="$workers" -workers="$workers" -artifact_prefix="$crashes/" "$work" >fuzz.out 2>&1 || status=$?
tail -n 3 fuzz.out
total=0
for log in fuzz.out fuzz-*.log; do
  [ -f "$log" ] || continue
  n="$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)"
  total=$((total + ${n:-0}))
  # A worker's crash shows in its log whatever the exit status of the parent says.
  if grep -qE '^==[0-9]+==ERROR|invariant broken|deadly signal|^SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$log"; then
    status=1
    cp "$log" "$crashes/"
  fi
done
if [ "$workers" -gt 1 ]; then echo "executions: $total"; fi
# Inputs this run found (earlier runs' inputs stay too, but do not fail this one).
found="$(find "$crashes" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) \
  -newer "$work/.started" | wc -l)"
if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
  echo "fuzzing failed: $found input(s) and the logs kept in $crashes" >&2
  exit 1
fi
