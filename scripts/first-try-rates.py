#!/usr/bin/env python3
"""How the story levels play with the hero the campaign brings to them.

    scripts/first-try-rates.py [--days 14] [--campaign-seeds 1,2,3] [--seeds 10] [--jobs 4]
                               [--policy default] [--keep DIR] [--svg FILE]

Runs the default campaign once per campaign seed (at most --jobs at a time), keeping the save
before each story level's first try (--campaign-saves) from the first campaign seed. Each kept
save is then played again by the auto player (zorvik --headless --bot --level CODE) with seeds 1
to --seeds, each on its own copy. Prints, per level, the hero level it was reached with, the first
try's wins out of the seeds, and the tries the campaigns took to win it; then the days chapter 1 and
chapter 2 were cleared and the hero level on the last day. The curve asks for 40 to 98 % first-try
wins from 1-3 on; --svg draws the rates as bars, boss levels marked. ZORVIK names the binary
(default build/zorvik).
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


BOSS_LEVELS = {"1-5", "1-10", "1-15", "2-5", "2-10", "2-15"}


def rates_svg(path, rates):
    """One bar per story level, as tall as its first-try wins; the 40-98 % band shaded behind."""
    left, top, width, height, slot = 50, 40, 30 * 31, 260, 30
    y = lambda share: top + height * (1 - share)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{left + width + 20}" height="{top + height + 60}" '
           'font-family="sans-serif">', '<rect width="100%" height="100%" fill="white"/>',
           f'<text x="{left}" y="24" font-size="15">First-try wins of each story level (10 seeds, the hero '
           'the campaign brings); band: 40-98 %, B: boss level</text>',
           f'<rect x="{left}" y="{y(0.98):.1f}" width="{width}" height="{y(0.4) - y(0.98):.1f}" fill="#e8f4e8"/>',
           f'<rect x="{left}" y="{top}" width="{width}" height="{height}" fill="none" stroke="#999"/>']
    for share in (0, 0.5, 1):
        out.append(f'<text x="{left - 6}" y="{y(share) + 4:.1f}" font-size="11" text-anchor="end">{share:.0%}</text>')
    for i, code in enumerate(STORY):
        x = left + slot * i + 4
        if code in rates:
            won, played = rates[code]
            share = won / max(1, played)
            colour = ("#999" if code in ("1-1", "1-2") else "#d62728" if share < 0.4 else
                      "#ff9f40" if share > 0.98 else "#2ca02c")
            out.append(f'<rect x="{x}" y="{y(share):.1f}" width="{slot - 8}" height="{y(0) - y(share):.1f}" '
                       f'fill="{colour}"/>')
            out.append(f'<text x="{x + (slot - 8) / 2}" y="{y(share) - 4:.1f}" font-size="10" '
                       f'text-anchor="middle">{won}</text>')
        label = code + (" B" if code in BOSS_LEVELS else "")
        row = 14 if i % 2 else 0
        out.append(f'<text x="{x + (slot - 8) / 2}" y="{top + height + 16 + row}" font-size="10" '
                   f'text-anchor="middle">{label}</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--days", type=int, default=14)
    p.add_argument("--campaign-seeds", default="1,2,3")
    p.add_argument("--seeds", type=int, default=10)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--policy", default="default")
    p.add_argument("--keep", help="keep the campaigns' folders and saves here")
    p.add_argument("--svg", help="write the first-try rates as a bar chart here")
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

    if a.svg:
        rates_svg(a.svg, {c: (sum(1 for s in range(1, a.seeds + 1) if wins[(c, s)]),
                              sum(1 for s in range(1, a.seeds + 1) if wins[(c, s)] is not None)) for c in codes})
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
