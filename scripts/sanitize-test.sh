#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (clang, in its own build
# folder, beside the normal one). The same build holds the fuzz targets of fuzz/, which
# scripts/fuzz.sh runs. Any sanitizer report fails its test; the step fails unless every failed test
# stopped at a fault listed in scripts/sanitize-known.txt (filed, and owned elsewhere).
#   scripts/sanitize-test.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZB_SANITIZE_DIR:-build-sanitize}
jobs=${ZB_JOBS:-$(nproc 2>/dev/null || echo 2)}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZB_FUZZ=ON -DZB_WERROR=OFF \
  -DZB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$jobs"
export TZ=UTC
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
rc=0
ctest --test-dir "$build_dir" -j "$jobs" "$@" >"$build_dir/ctest.out" 2>&1 || rc=$?
grep -E 'tests passed|Total Test time' "$build_dir/ctest.out" || true
if [ "$rc" -ne 0 ]; then
  # Failures caused only by the known faults of scripts/sanitize-known.txt are reported; any other
  # failure fails the step, with its output.
  if ! python3 scripts/sanitize-summary.py "$build_dir/Testing/Temporary/LastTest.log" scripts/sanitize-known.txt \
      "$build_dir/zb_tests"; then
    ctest --test-dir "$build_dir" --rerun-failed --output-on-failure -j "$jobs" | tail -200
    exit 1
  fi
fi
