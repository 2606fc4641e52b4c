#!/usr/bin/env python3
"""Times `dawnforge simulate` as a player runs it: the whole command, 10 runs of normal
stages 1, 150 and 300, from a new game and from a record strong enough to clear every
stage. Prints simulated seconds (the runs' clear times) over wall seconds, the least, the
median and the most of the repeats, and checks that every repeat printed the same lines.

usage: bench/simulate_command.py build/bench/dawnforge [repeats] [simulate options...]
  e.g. `... 5 --jobs 1` to time the runs played one after another in one process
"""
import json, os, re, shutil, statistics, subprocess, sys, tempfile, time

binary = os.path.abspath(sys.argv[1])
repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
extra = sys.argv[3:]
root = tempfile.mkdtemp(prefix="simulate-bench-")
config = os.path.join(root, "config")
os.makedirs(config)
env = dict(os.environ, XDG_CONFIG_HOME=config)


def run(args, data):
    return subprocess.run([binary] + args + ["--data-dir", data], env=env,
                          capture_output=True, text=True)


# The best weapon at +25, every armour piece at 100, and the upgrades high enough that
# every run of stages 150 and 300 is cleared (the whole strip walked, not a defeat).
strong = os.path.join(root, "strong")
os.makedirs(strong)
record = os.path.join(root, "strong.json")
with open(record, "w") as f:
    json.dump({"Sword_Index": [110] + [0] * 59, "Sword_Plus": [25] + [0] * 59,
               "AmmoLv": [100] * 8 + [0, 0], "player_potion": 20,
               "UpgradeLv": [1000] * 20, "Upgrade_Ability_Lv": [200] * 100}, f)
r = run(["save", "import", record], strong)
assert r.returncode == 0, r.stderr

try:
    for start in ["new", "strong"]:
        for stage in [1, 150, 300]:
            ratios, first = [], None
            for _ in range(repeats):
                data = os.path.join(root, "data")
                shutil.rmtree(data, ignore_errors=True)
                if start == "strong":
                    shutil.copytree(strong, data)
                else:
                    os.makedirs(data)
                t0 = time.perf_counter()
                r = run(["simulate", "--mode", "0", "--stage", str(stage), "--difficulty", "0",
                         "--runs", "10"] + extra, data)
                wall = time.perf_counter() - t0
                assert r.returncode == 0, r.stderr
                simulated = sum(float(t) for t in re.findall(r"time: (\d+\.\d+)", r.stdout))
                ratios.append(simulated / wall)
                first = first or r.stdout
                assert first == r.stdout, "a repeat printed other lines"
            cleared = re.search(r"cleared: (\d+)", first.splitlines()[-1]).group(1)
            print(f"{start:6} stage {stage:3}: {simulated:6.1f} s simulated, real time "
                  f"x{min(ratios):.0f} min, x{statistics.median(ratios):.0f} median, "
                  f"x{max(ratios):.0f} max, {cleared}/10 cleared", flush=True)
finally:
    shutil.rmtree(root)
