#!/usr/bin/env bash
# Load figures for zorvik-server on 127.0.0.1 with wrk: leaderboard reads and score pushes over 64
# connections, on SQLite and on a throwaway PostgreSQL cluster. Bounded by time and by requests.
#   bench/server-load.sh [seconds per run, default 5] [max requests per run, default 400000]
# ZB_BUILD_DIR picks the build folder (default build). Run it as root or as a user who may run
# PostgreSQL; under root the cluster runs as the postgres user.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZB_BUILD_DIR:-build}
seconds=${1:-5}
max_requests=${2:-400000}
connections=64
threads=${WRK_THREADS:-4}
server="$build_dir/server/zorvik-server"

command -v wrk >/dev/null || { echo "wrk is missing: scripts/install-deps.sh installs it" >&2; exit 2; }
if [ ! -x "$server" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" -j "$(nproc)" --target zorvik-server
fi

work=$(mktemp -d /tmp/zorvik-server-load-XXXXXX)
server_pid=""
pg_bin=""
as_pg=()
[ "$(id -u)" -eq 0 ] && as_pg=(runuser -u postgres --)
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  if [ -n "$pg_bin" ] && [ -d "$work/pg/data" ]; then
    "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -s -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

start_server() {  # $1: --db value
  "$server" --listen 127.0.0.1:0 --db "$1" --rate 0 >"$work/listen" 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 200); do
    grep -q '^listening on' "$work/listen" 2>/dev/null && break
    sleep 0.05
  done
  port=$(sed -n 's/^listening on http:\/\/127.0.0.1:\([0-9]*\)$/\1/p' "$work/listen")
  [ -n "$port" ] || { echo "the server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
  # A full board to read: twelve names on the level the reads ask for.
  for i in $(seq 12); do
    curl -s -o /dev/null -d "name=Seed%20$i&level_id=1-1-0&time=$((i * 10))" \
      "http://127.0.0.1:$port/zorvik-brawl2/pushHightScore.php"
  done
}

stop_server() {
  kill "$server_pid"
  wait "$server_pid" || true
  server_pid=""
}

run_wrk() {  # $1: mode; prints "requests/s p99"
  MODE=$1 MAX_REQUESTS=$max_requests THREADS=$threads \
    wrk -t "$threads" -c "$connections" -d "${seconds}s" --latency -s bench/server-load.lua \
    "http://127.0.0.1:$port" >"$work/wrk-$1.txt" 2>&1
  local rps p99
  rps=$(awk '/^Requests\/sec:/ {print $2}' "$work/wrk-$1.txt")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk-$1.txt")
  if grep -q 'unexpected status\|Non-2xx' "$work/wrk-$1.txt"; then
    echo "refused or failed requests in the $1 run:" >&2
    grep -m3 'unexpected status\|Non-2xx' "$work/wrk-$1.txt" >&2
  fi
  echo "$rps $p99"
}

peak_rss_mb() { awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' "/proc/$server_pid/status"; }

bench_backend() {  # $1: name, $2: --db value
  start_server "$2"
  read -r reads read_p99 < <(run_wrk top)
  read -r pushes push_p99 < <(run_wrk push)
  printf "%-10s %12s %10s %12s %10s %10s\n" "$1" "$reads" "$read_p99" "$pushes" "$push_p99" "$(peak_rss_mb) MB"
  if [ -n "${VERBOSE:-}" ]; then cat "$work/wrk-top.txt" "$work/wrk-push.txt"; fi
  stop_server
}

start_postgres() {
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  [ -n "$pg_bin" ] || { echo "PostgreSQL is missing: scripts/install-deps.sh installs it" >&2; exit 2; }
  mkdir -p "$work/pg"
  [ "$(id -u)" -eq 0 ] && chown postgres "$work" "$work/pg"
  "${as_pg[@]}" "$pg_bin/initdb" -D "$work/pg/data" -U postgres --auth=trust -E UTF8 --no-locale >/dev/null
  pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  # Durable settings, as an operator would run it (fsync and synchronous commits on).
  "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -w -s -l "$work/pg/log" \
    -o "-p $pg_port -k $work/pg -c listen_addresses=127.0.0.1 -c max_connections=100" start
}

echo "zorvik-server load: $connections connections, $threads wrk threads, ${seconds}s or $max_requests requests per run"
printf "%-10s %12s %10s %12s %10s %10s\n" "backend" "reads/s" "read p99" "pushes/s" "push p99" "peak RSS"
bench_backend sqlite "$work/load.sqlite3"
start_postgres
bench_backend postgresql "postgresql://postgres@127.0.0.1:$pg_port/postgres"
