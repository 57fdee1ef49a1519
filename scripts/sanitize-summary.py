#!/usr/bin/env python3
"""Reads ctest's LastTest.log of the sanitizer build: for each failed test, the sanitizer finding that
stopped it and the first frame of the game's code it points at. Prints the tally; exits 1 when a
test failed for any other reason than a finding listed in the known-findings file (one
"path:line" per line, # for comments), which names faults already filed and owned elsewhere."""
import glob
import os
import re
import subprocess
import sys
import tempfile

log_path, known_path, tests_exe = sys.argv[1], sys.argv[2], sys.argv[3]
known = set()
try:
    for line in open(known_path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if line:
            known.add(line)
except FileNotFoundError:
    pass

blocks = re.split(r"\n(?=\d+/\d+ Testing: )", open(log_path, encoding="utf-8", errors="replace").read())
findings = {}
unexplained = []


def report_of_run(name):
    """A test that captures its own output swallows the report: run it alone with the report to a file."""
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ)
        for var in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            env[var] = env.get(var, "") + f":log_path={tmp}/report"
        subprocess.run([tests_exe, f"--gtest_filter={name}"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=600)
        return "".join(open(f, encoding="utf-8", errors="replace").read() for f in glob.glob(f"{tmp}/report*"))


for block in blocks:
    m = re.match(r"\d+/\d+ Testing: (\S+)", block)
    if not m or "Test Failed." not in block:
        continue
    name = m.group(1)
    if "Sanitizer" not in block and "runtime error" not in block:
        block += report_of_run(name)
    kind = re.search(r"(runtime error: [^\n]{0,90}|ERROR: \w+Sanitizer: [\w-]+)", block)
    site = None
    for frame in re.finditer(r"#\d+ 0x[0-9a-f]+ in .*? \S*?/(src/[\w/]+\.(?:cpp|h)):(\d+)", block):
        if not frame.group(1).startswith("src/platform/core/Component.h"):
            site = f"{frame.group(1)}:{frame.group(2)}"
            break
    if kind and site in known:
        findings.setdefault((site, re.sub(r"0x[0-9a-f]+", "X", kind.group(1))), []).append(name)
    else:
        unexplained.append((name, site, kind.group(1) if kind else "no sanitizer report"))

for (site, kind), names in sorted(findings.items(), key=lambda kv: -len(kv[1])):
    print(f"sanitize: known fault at {site}: {kind}: stops {len(names)} tests, e.g. {names[0]}")
for name, site, kind in unexplained:
    print(f"sanitize: FAILED {name}: {kind} ({site or 'no frame of ours'})")
sys.exit(1 if unexplained else 0)
