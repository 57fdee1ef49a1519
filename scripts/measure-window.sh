#!/usr/bin/env bash
# The window's figures under Xvfb: time until the first frame is on screen, resident memory and CPU
# use of the idle main menu, and the frame times of levels played by the auto player: 1-1 and the
# boss level 1-5 (Vorzag), with each hero.
#   scripts/measure-window.sh [runs]       (ZB_BUILD_DIR picks the build folder, default build/)
# ZB_POSE_CACHE=0 paints the fight world from its shapes, to compare.
# Targets: first frame within 0.15 s of the start, under 100 MB resident, the idle menu under 5 %
# of one core; in the levels frame work under 8 ms and the present interval under 17.5 ms at the
# 99th percentile.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZB_BUILD_DIR:-build}
bin="$PWD/$build_dir/zorvik"
runs=${1:-5}
[ -x "$bin" ] || { echo "no $bin: build first (./zb build)" >&2; exit 2; }

# One X server for every run, so its own start-up is not counted.
if [ -z "${ZB_MEASURE_INNER:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 2; }
  ZB_MEASURE_INNER=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
median() { sort -n | awk '{a[NR]=$1} END{print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

echo "== time to the first frame (ms from exec), $runs runs, fresh data directory each"
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  out=$("$bin" --data-dir "$work/start$i" --frames 1 --stats)
  first=$(echo "$out" | field first_present_unix_ms)
  awk -v f="$first" -v t="$t0" 'BEGIN{printf "%.1f\n", f - t / 1e6}'
done | tee "$work/start.txt" | tr '\n' ' '
echo "-> median $(median <"$work/start.txt") ms"

echo "== idle main menu: resident memory and CPU (3 s at full rate, then idle: about 30 s)"
"$bin" --data-dir "$work/menu" --hero 0 --frames 400 --stats | tee "$work/menu.json"
echo "-> resident $(($(field rss_kb <"$work/menu.json") / 1024)) MB (peak $(($(field peak_rss_kb <"$work/menu.json") / 1024)) MB)," \
     "idle CPU $(field idle_menu_cpu_pct <"$work/menu.json") % of one core"

for level in 1-1 1-5; do
  echo "== level $level played by the auto player in the window (each hero, fresh data directory)"
  for hero in 0 1; do
    out="$work/bot$level-$hero.json"
    "$bin" --data-dir "$work/bot$level-$hero" --bot --hero "$hero" --level "$level" --stats | tee "$out"
    echo "-> $level hero $hero: frame work p50 $(head -1 "$out" | field frame_ms_p50) ms," \
         "p99 $(head -1 "$out" | field frame_ms_p99) ms; present interval p99" \
         "$(head -1 "$out" | field interval_ms_p99) ms; resident $(($(sed -n 2p "$out" | field peak_rss_kb) / 1024)) MB peak"
  done
done
