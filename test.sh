#!/usr/bin/env bash
# Builds and runs every test twice: a normal build (build-test/), then one with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/) that stops at the first report. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash ensure_packages.sh packages.txt packages-test.txt
# One job per core, but no more than the memory takes (about 1.5 GB per compiler under ASan).
jobs="$(nproc)"
mem_jobs="$(awk '/MemAvailable/ { j = int($2 / 1500000); print (j < 1 ? 1 : j) }' /proc/meminfo)"
if [ -n "$mem_jobs" ] && [ "$mem_jobs" -lt "$jobs" ]; then jobs="$mem_jobs"; fi
# Build folders are <prefix>-test and <prefix>-asan; PANTOVIA_BUILD_PREFIX moves them (default "build").
prefix="${PANTOVIA_BUILD_PREFIX:-build}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== normal build"
cmake -S . -B "$prefix-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOVIA_SANITIZE=OFF
cmake --build "$prefix-test" -j"$jobs"
ctest --test-dir "$prefix-test" --output-on-failure -j"$jobs"

echo "== sanitizer build"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B "$prefix-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANTOVIA_SANITIZE=ON
cmake --build "$prefix-asan" -j"$jobs"
ctest --test-dir "$prefix-asan" --output-on-failure -j"$jobs"

echo "== save-file fuzzing (short run)"
FUZZ_BUILD_DIR="$PWD/$prefix-fuzz" bash tools/fuzz_save/run_fuzz.sh "${PANTOVIA_FUZZ_SECONDS:-30}" 4

echo "== all tests passed"
