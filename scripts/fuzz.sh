#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for its share of SECONDS (default 60 in all), each
# starting from its seed corpus in fuzz/corpus/<name>. A crash, a sanitizer report or a broken
# round trip stops the target and fails the run; the input that did it is kept in the folder
# printed at the end. New inputs the fuzzers find stay out of the repository.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZB_SANITIZE_DIR:-build-sanitize}
total=${1:-60}
targets=()
for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
share=$((total / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1
work=$(mktemp -d "${TMPDIR:-/tmp}/zb-fuzz.XXXXXX")
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
failed=0
for t in "${targets[@]}"; do
  exe="$build_dir/$t"
  [ -x "$exe" ] || { echo "fuzz: $exe is not built (run scripts/sanitize-test.sh first)" >&2; exit 2; }
  corpus=fuzz/corpus/${t%_fuzz}
  mkdir -p "$work/$t"
  start=$(date +%s)
  if "$exe" -max_total_time="$share" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$t/" "$work/$t" "$corpus" >"$work/$t.log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: $((  $(date +%s) - start )) s, $runs inputs, no finding"
  else
    failed=1
    echo "fuzz: $t FAILED; its log and the input are in $work" >&2
    grep -m 20 -E 'ERROR|SUMMARY|runtime error|deadly|#0 |#1 |#2 |#3 ' "$work/$t.log" >&2 || tail -20 "$work/$t.log" >&2
  fi
done
if [ "$failed" -eq 0 ]; then rm -rf "$work"; fi
exit "$failed"
