#!/usr/bin/env bash
# How much faster than real time the headless bot plays: each run is
#   zorvik --headless --bot --level 1-1 --runs 5
# on a fresh data directory. Two figures: each result line (its frames / 60 against its wall_ms),
# and the whole process (the frames of its result lines / 60 against the process's wall time).
#   bench/headless-speed.sh [runs]     (default 5; ZB_BUILD_DIR picks the build folder, default build/,
#                                       ZORVIK names another binary)
# Targets: every result line at 1,500x real time or more, the whole process at 1,000x or more.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${ZORVIK:-$PWD/${ZB_BUILD_DIR:-build}/zorvik}
runs=${1:-5}
[ -x "$bin" ] || { echo "no $bin: build first (./zb build)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }
stats() {
  sort -n | awk '{a[NR]=$1} END {
    if (NR == 0) { print "no figures"; exit }
    m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "median %.0fx  min %.0fx  max %.0fx  (%d figures)\n", m, a[1], a[NR], NR }'
}

for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  "$bin" --headless --bot --level 1-1 --runs 5 --data-dir "$work/d$i" >"$work/out$i.txt" 2>"$work/err$i.txt" ||
    { echo "run $i failed:" >&2; cat "$work/err$i.txt" >&2; exit 1; }
  t1=$(date +%s%N)
  lines=$(grep -c '"wall_ms"' "$work/out$i.txt" || true)
  [ "$lines" -eq 5 ] || { echo "run $i printed $lines result lines, not 5" >&2; exit 1; }
  paste <(field frames <"$work/out$i.txt") <(field wall_ms <"$work/out$i.txt") |
    awk '{ printf "%.1f\n", ($1 / 60) / ($2 / 1000) }' >>"$work/lines.txt"
  field frames <"$work/out$i.txt" |
    awk -v ns=$((t1 - t0)) '{ f += $1 } END { printf "%.1f\n", (f / 60) / (ns / 1e9) }' >>"$work/process.txt"
done

echo "zorvik --headless --bot --level 1-1 --runs 5, $runs runs, fresh data directory each"
echo "result lines (frames / 60 against wall_ms): $(stats <"$work/lines.txt")"
echo "whole process (their frames / 60 against its wall time): $(stats <"$work/process.txt")"
