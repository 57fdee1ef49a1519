#!/usr/bin/env python3
"""How the story levels play with the hero the campaign brings to them.

    scripts/first-try-rates.py [--days 14] [--campaign-seeds 1,2,3] [--seeds 10] [--jobs 4]
                               [--policy default] [--keep DIR]

Runs the default campaign once per campaign seed (at most --jobs at a time), keeping the save
before each story level's first try (--campaign-saves) from the first campaign seed. Each kept
save is then played again by the auto player (zorvik --headless --bot --level CODE) with seeds 1
to --seeds, each on its own copy. Prints, per level, the hero level it was reached with, the first
try's wins out of the seeds, and the tries the campaigns took to win it; then the days chapter 1 and
chapter 2 were cleared and the hero level on the last day. The curve asks for 40 to 98 % first-try
wins from 1-3 on. ZORVIK names the binary (default build/zorvik).
"""
import argparse
import concurrent.futures as futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STORY = [f"{c}-{n}" for c in (1, 2) for n in range(1, 16)]


def campaign(binary, days, seed, policy, data, saves):
    args = [binary, "--headless", "--campaign", str(days), "--seed", str(seed), "--policy", policy,
            "--data-dir", data]
    if saves:
        args += ["--campaign-saves", saves]
    out = subprocess.run(args, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"campaign seed {seed} failed ({out.returncode}): {out.stderr.strip()}")
    lines = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{")]
    return [l for l in lines if "day" in l], lines[-1]["summary"]


def replay_first_try(binary, saves, work, code, seed):
    folder = os.path.join(work, f"{code}-{seed}")
    os.makedirs(folder)
    shutil.copy(os.path.join(saves, code, "prefs.sqlite3"), folder)
    out = subprocess.run([binary, "--headless", "--bot", "--level", code, "--seed", str(seed), "--data-dir", folder],
                         capture_output=True, text=True)
    shutil.rmtree(folder, ignore_errors=True)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            r = json.loads(line)
            if "refused" in r:
                return None
            return bool(r.get("win"))
    return None


def kept_hero_levels(log_file):
    levels = {}
    if os.path.exists(log_file):
        with open(log_file, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.search(r"kept the save before the first try of (\S+) \(day (\d+), hero level (\d+)\)", line)
                if m:
                    levels[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    return levels


def level_ends(log_file):
    """(code, won/lost/ended, try, day, hero level, seconds, kills) of every boss battle and survival run."""
    ends = []
    if os.path.exists(log_file):
        with open(log_file, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.search(r"campaign: (b1-\d+|survival) (won|lost|ended) on try (\d+) \(day (\d+), hero level (\d+)\)"
                              r" after (\d+) s, (\d+) kills", line)
                if m:
                    ends.append(m.groups())
    return ends


def first_day(days, cleared):
    return next((d["day"] for d in days if d["levels_cleared"] >= cleared), None)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--days", type=int, default=14)
    p.add_argument("--campaign-seeds", default="1,2,3")
    p.add_argument("--seeds", type=int, default=10)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--policy", default="default")
    p.add_argument("--keep", help="keep the campaigns' folders and saves here")
    a = p.parse_args()
    binary = os.environ.get("ZORVIK", os.path.join(ROOT, "build", "zorvik"))
    if not os.access(binary, os.X_OK):
        sys.exit(f"no {binary}: build first")
    cseeds = [int(s) for s in a.campaign_seeds.split(",")]
    # A campaign goes on from whatever save its folder holds: every run starts from empty folders.
    if a.keep and os.path.exists(a.keep) and os.listdir(a.keep):
        sys.exit(f"--keep {a.keep}: the folder is not empty")
    work = a.keep or tempfile.mkdtemp(prefix="zb-first-tries-")
    os.makedirs(work, exist_ok=True)
    saves = os.path.join(work, "saves")
    try:
        with futures.ThreadPoolExecutor(a.jobs) as pool:
            runs = {s: pool.submit(campaign, binary, a.days, s, a.policy, os.path.join(work, f"campaign-{s}"),
                                   saves if s == cseeds[0] else None) for s in cseeds}
            results = {s: f.result() for s, f in runs.items()}
            kept = kept_hero_levels(os.path.join(work, f"campaign-{cseeds[0]}", "zorvik.log"))
            ends = level_ends(os.path.join(work, f"campaign-{cseeds[0]}", "zorvik.log"))
            codes = [c for c in STORY if os.path.exists(os.path.join(saves, c, "prefs.sqlite3"))]
            jobs = {(c, s): pool.submit(replay_first_try, binary, saves, work, c, s)
                    for c in codes for s in range(1, a.seeds + 1)}
            wins = {k: f.result() for k, f in jobs.items()}
    finally:
        if not a.keep:
            shutil.rmtree(work, ignore_errors=True)

    def tries(s, c):
        t = results[s][1]["tries_to_win"]
        return "-" if c not in t else "lost" if t[c] is None else str(t[c])

    head = "level  day  hero  first-try wins  campaign tries (seeds " + ",".join(map(str, cseeds)) + ")"
    print(head)
    for c in STORY:
        story_tries = [tries(s, c) for s in cseeds]
        if c in codes:
            played = [wins[(c, s)] for s in range(1, a.seeds + 1) if wins[(c, s)] is not None]
            rate = f"{sum(played)}/{len(played)}"
            flag = "" if c in ("1-1", "1-2") or 0.4 <= sum(played) / max(1, len(played)) <= 0.98 else "  outside 40-98 %"
        else:
            rate, flag = "-", ""
        day, hero = kept.get(c, ("-", "-"))
        print(f"{c:<6} {day!s:>3}  {hero!s:>4}  {rate:>14}  {' / '.join(story_tries)}{flag}")
    print("boss battles, tries to win (seeds " + ",".join(map(str, cseeds)) + "): " +
          "  ".join(c + " " + "/".join(tries(s, c) for s in cseeds) for c in [f"b1-{n}" for n in range(1, 11)]))
    # Boss battles and survival runs against the hero's level, from the first campaign's log.
    won = [f"{c} day {d} hero {h} try {t}" for c, r, t, d, h, _, _ in ends if r == "won"]
    print(f"boss battles won (campaign seed {cseeds[0]}): " + ", ".join(won))
    runs = [f"day {d} hero {h}: {k}" for c, r, t, d, h, _, k in ends if c == "survival"]
    print(f"survival kills (campaign seed {cseeds[0]}): " + ", ".join(runs))
    for s in cseeds:
        days, summary = results[s]
        print(f"campaign seed {s}: chapter 1 cleared on day {first_day(days, 15)}, chapter 2 on day "
              f"{first_day(days, 30)}, hero level {summary['hero_level']} on day {summary['days']}")


if __name__ == "__main__":
    main()
