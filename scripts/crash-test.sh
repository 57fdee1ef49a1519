#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the auto player plays story, boss and survival
# runs and while menu buttons are pressed, then checks what the death left: the save passes SQLite's
# integrity check, every stored JSON text parses, the game starts again on it without setting
# anything aside, and no committed figure (levels won, hero level, best survival time, high scores)
# went backwards.
#   scripts/crash-test.sh [TRIALS] [GAME]      (default: 40 trials, build/zorvik)
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-40}
game=${2:-build/zorvik}
seed=${CRASH_TEST_SEED:-$RANDOM}
[ -x "$game" ] || { echo "crash-test: no game at $game (build it first)" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zb-crash.XXXXXX")
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
echo "crash-test: $trials trials, seed $seed"

# What the save holds now, as one line of figures, or a line starting "FAULT".
read_save() {
  python3 - "$1" <<'PY'
import json, sqlite3, sys
path = sys.argv[1]
try:
    db = sqlite3.connect(path)
    check = db.execute("PRAGMA integrity_check").fetchone()[0]
    if check != "ok":
        print("FAULT integrity_check: " + check); sys.exit()
    # A game killed while it created its first save leaves a file without the table: a fresh save.
    table = db.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone()
    rows = db.execute("SELECT key, type, value FROM prefs").fetchall() if table else []
except sqlite3.Error as e:
    print("FAULT " + str(e)); sys.exit()
figures = {"won": 0, "level": 0, "survival": 0, "scores": 0}
for key, kind, value in rows:
    if kind == "string" and isinstance(value, str) and value[:1] in ("{", "["):
        try:
            j = json.loads(value)
        except ValueError:
            print("FAULT " + key + " is no whole JSON text"); sys.exit()
        if key.startswith("PlayerData") and not key.endswith(".corrupt"):
            figures["won"] += int(j.get("totalLevelPassed", 0))
            figures["level"] += int(j.get("level", 0))
        if key in ("highScore", "highScoreBoss"):
            figures["scores"] += len(j) if isinstance(j, list) else len(j.get("records", j))
    if key == "recordSurvival" and kind == "int":
        figures["survival"] = int(value)
print(" ".join(f"{k}={v}" for k, v in figures.items()))
PY
}

# The figures that may only grow: every one of $2 is at least its value in $1.
not_backwards() {
  python3 - "$1" "$2" <<'PY'
import sys
old = dict(p.split("=") for p in sys.argv[1].split())
new = dict(p.split("=") for p in sys.argv[2].split())
bad = [k for k in old if int(new.get(k, 0)) < int(old[k])]
print(" ".join(bad))
PY
}

failures=0
kills=0
installs=0
dir=""
before=""
for ((t = 1; t <= trials; t++)); do
  # A new install every four trials: a hero's energy lasts about ten levels, and fresh saves die in
  # other places than grown ones.
  if (( (t - 1) % 4 == 0 )); then
    installs=$((installs + 1))
    dir="$work/install$installs"
    before="won=0 level=0 survival=0 scores=0"
  fi
  case $((RANDOM % 4)) in
    0) args=(--bot --level "1-$((RANDOM % 3 + 1))" --runs 3) ; what="story" ;;
    1) args=(--bot --mode boss --level b1-1 --runs 3) ; what="boss" ;;
    2) args=(--bot --mode survival --max-seconds 30 --runs 3) ; what="survival" ;;
    *) buttons=(BtnMission BtnTabAchievements BtnCraft BtnSkills BtnUpgrade BtnAccessories BtnSetting)
       args=(--hero 0 --frames 30 --click BtnOk)
       for ((b = 0; b < 4; b++)); do args+=(--click "${buttons[RANDOM % ${#buttons[@]}]}"); done
       what="menu" ;;
  esac
  # A menu action takes about a tenth of a second, three levels about a third: both die inside.
  if [ "$what" = menu ]; then ms=$((RANDOM % 100 + 5)); else ms=$((RANDOM % 300 + 10)); fi
  "$game" --headless --data-dir "$dir" --seed "$RANDOM" "${args[@]}" >"$work/out" 2>"$work/err" &
  pid=$!
  sleep "$(printf '0.%03d' "$ms")"
  kill -9 "$pid" 2>/dev/null || true
  rc=0
  wait "$pid" 2>/dev/null || rc=$?
  # 128 + 9: the kill found it running; anything else, it had ended by itself.
  [ "$rc" -eq 137 ] && kills=$((kills + 1))
  [ -f "$dir/prefs.sqlite3" ] || continue  # died before the save was made
  # Checked on a copy: opening the log left by a killed game writes to it, and the next start must
  # see exactly what the death left.
  rm -rf "$work/check" && mkdir "$work/check"
  cp "$dir"/prefs.sqlite3* "$work/check/"
  after=$(read_save "$work/check/prefs.sqlite3")
  fault=""
  if [[ $after == FAULT* ]]; then
    fault=${after#FAULT }
  else
    back=$(not_backwards "$before" "$after")
    [ -z "$back" ] || fault="went backwards: $back ($before -> $after)"
  fi
  if [ -z "$fault" ]; then
    # The next start opens the save as it is: nothing set aside, nothing refused.
    if ! "$game" --headless --data-dir "$dir" --frames 5 >/dev/null 2>"$work/err2"; then
      fault="the game did not start again: $(head -c 300 "$work/err2")"
    elif compgen -G "$dir/prefs.sqlite3.corrupt*" >/dev/null; then
      fault="the next start set the save aside"
    fi
  fi
  if [ -n "$fault" ]; then
    failures=$((failures + 1))
    echo "crash-test: trial $t ($what, killed after ${ms} ms): $fault" >&2
    cp -r "$dir" "${TMPDIR:-/tmp}/zb-crash-failed-$t" 2>/dev/null || true
  fi
  [[ $after == FAULT* ]] || before=$after
done
echo "crash-test: $trials trials, $kills killed mid-run, $installs installs, $failures faults (seed $seed)"
[ "$failures" -eq 0 ]
