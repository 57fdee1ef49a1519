#!/usr/bin/env bash
# How long the campaign takes: zorvik --headless --campaign 14 on a fresh data directory.
#   bench/campaign-speed.sh [days] [seed]   (default 14 days, seed 1; ZB_BUILD_DIR picks the build
#                                            folder, default build/, ZORVIK names another binary)
# Target: 14 simulated days in under 60 s of wall time.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${ZORVIK:-$PWD/${ZB_BUILD_DIR:-build}/zorvik}
days=${1:-14}
seed=${2:-1}
[ -x "$bin" ] || { echo "no $bin: build first (./zb build)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

t0=$(date +%s%N)
"$bin" --headless --campaign "$days" --seed "$seed" --data-dir "$work/d" >"$work/out.txt" 2>"$work/err.txt" ||
  { echo "the campaign failed:" >&2; cat "$work/err.txt" >&2; exit 1; }
t1=$(date +%s%N)
lines=$(grep -c '"day"' "$work/out.txt" || true)
[ "$lines" -eq "$days" ] || { echo "the campaign printed $lines day lines, not $days" >&2; exit 1; }
ms=$(( (t1 - t0) / 1000000 ))
echo "zorvik --headless --campaign $days --seed $seed: ${ms} ms wall, $(awk -v ms="$ms" -v d="$days" 'BEGIN { printf "%.0f", ms / d }') ms a day"
tail -n 1 "$work/out.txt"
if [ "$days" -eq 14 ] && [ "$ms" -ge 60000 ]; then
  echo "over the target of 60 s for 14 days" >&2
  exit 1
fi
