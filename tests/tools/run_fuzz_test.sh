#!/usr/bin/env bash
# tools/fuzz_save/run_fuzz.sh on a stand-in fuzzer: a run that finds a crash fails and keeps the input
# where the script says, with one worker (the fuzzer's own exit status tells) and with several (only
# a worker's log tells); a clean run passes, even beside an earlier run's input.
# Usage: run_fuzz_test.sh PATH/TO/run_fuzz.sh
set -uo pipefail
script="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# Writes an input as libFuzzer does (into -artifact_prefix) and reports it as libFuzzer's parent of
# several workers or a single worker would.
cat >"$tmp/crashing" <<'FAKE'
#!/usr/bin/env bash
prefix="" jobs=1
for a in "$@"; do
  case "$a" in -artifact_prefix=*) prefix="${a#*=}" ;; -jobs=*) jobs="${a#*=}" ;; esac
done
printf 'boom' >"${prefix}crash-0123456789abcdef"
if [ "$jobs" -gt 1 ]; then
  printf '#50\tDONE\n' >fuzz-0.log
  printf '#70\tpulse\n==42==ERROR: AddressSanitizer: heap-buffer-overflow\n' >fuzz-1.log
  exit 0
fi
echo "==42==ERROR: AddressSanitizer: heap-buffer-overflow"
exit 1
FAKE
cat >"$tmp/clean" <<'FAKE'
#!/usr/bin/env bash
printf '#1000\tDONE   cov: 10\n'
FAKE
chmod +x "$tmp/crashing" "$tmp/clean"

for workers in 1 4; do
  crashes="$tmp/crashes-$workers"
  out="$(FUZZ_BINARY="$tmp/crashing" FUZZ_CRASH_DIR="$crashes" bash "$script" 1 "$workers" 2>&1)"
  status=$?
  [ "$status" -ne 0 ] || fail "$workers worker(s): a crash exited 0"
  [ "$(cat "$crashes/crash-0123456789abcdef" 2>/dev/null)" = boom ] || fail "$workers worker(s): the crash input is gone"
  grep -q "kept in $crashes" <<<"$out" || fail "$workers worker(s): no word of where the input is: $out"

  out="$(FUZZ_BINARY="$tmp/clean" FUZZ_CRASH_DIR="$crashes" bash "$script" 1 "$workers" 2>&1)"
  [ $? -eq 0 ] || fail "$workers worker(s): a clean run failed: $out"
  [ -f "$crashes/crash-0123456789abcdef" ] || fail "$workers worker(s): a clean run removed an earlier input"
done
[ "$fails" -eq 0 ] && echo "ok"
exit "$fails"
