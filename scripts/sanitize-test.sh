#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (clang, in its own build
# folder, beside the normal one). The same build holds the fuzz targets of fuzz/, which
# scripts/fuzz.sh runs. Any sanitizer report fails its test.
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
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
