#!/usr/bin/env python3
"""Plants each fault of mutants.tsv in a scratch copy of the tree, rebuilds
what it touches, and runs the machine's tests and a short explorer run; then
prints which of them caught it. Every fault must be caught.

    tests/mutants/run.py [--events N] [--only NAME] [--keep DIR]

Run by hand from the repository (it takes a while: one incremental build and
one suite run per fault). The scratch copy is a detached git worktree of
HEAD; uncommitted changes are not in it.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def read_mutants(only):
    mutants = []
    with open(os.path.join(HERE, "mutants.tsv"), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            name, path, before, after = line.rstrip("\n").split("\t")
            if only and name != only:
                continue
            mutants.append((name, path, before.replace("\\n", "\n"), after.replace("\\n", "\n")))
    return mutants


def run(cmd, cwd, timeout=None):
    return subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=timeout)


def failing_tests(output):
    return sorted(set(re.findall(r"^\[  FAILED  \] ([\w/.]+)", output, re.M)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--events", type=int, default=200000, help="explorer events per fault")
    ap.add_argument("--only", help="plant only this fault")
    ap.add_argument("--keep", help="use (and keep) this folder for the scratch tree")
    args = ap.parse_args()

    mutants = read_mutants(args.only)
    if not mutants:
        sys.exit("no such fault")
    scratch = args.keep or tempfile.mkdtemp(prefix="vorel-mutants-")
    tree = os.path.join(scratch, "tree")
    if not os.path.isdir(tree):
        subprocess.run(["git", "worktree", "add", "--detach", tree, "HEAD"], cwd=ROOT, check=True,
                       capture_output=True)
    build = os.path.join(scratch, "build")
    subprocess.run(["cmake", "-S", tree, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DVOREL_BUILD_UI=OFF",
                    "-DVOREL_BUILD_BENCH=OFF", "-DVOREL_WERROR=OFF"], check=True, capture_output=True)
    targets = ["--target", "vorel_tests", "vorel-explore"]
    print("building the unchanged tree ...", flush=True)
    subprocess.run(["cmake", "--build", build, "-j2"] + targets, check=True, capture_output=True)

    rows = []
    for name, path, before, after in mutants:
        file = os.path.join(tree, path)
        with open(file, encoding="utf-8") as f:
            text = f.read()
        if text.count(before) != 1:
            rows.append((name, "NOT PLANTED", f"the text is in {path} {text.count(before)} times, not once"))
            continue
        with open(file, "w", encoding="utf-8") as f:
            f.write(text.replace(before, after))
        try:
            built = run(["cmake", "--build", build, "-j2"] + targets, cwd=build)
            if built.returncode != 0:
                rows.append((name, "caught", "the build fails"))
                continue
            caught = []
            suite = run([os.path.join(build, "tests", "vorel_tests"), "--gtest_brief=1"], cwd=build, timeout=1800)
            if suite.returncode != 0:
                failed = failing_tests(suite.stdout)
                caught.append(f"{len(failed)} tests, e.g. " + ", ".join(failed[:3]) if failed else "the suite crashed")
            explore = run([os.path.join(build, "tests", "vorel-explore"), "--events", str(args.events)], cwd=build,
                          timeout=1800)
            last = explore.stdout.strip().splitlines()[-1] if explore.stdout.strip() else ""
            m = re.search(r"(\d+) violations", last)
            if explore.returncode != 0 or (m and int(m.group(1)) > 0):
                first = re.search(r"^seed \d+: (.*?) \(after", explore.stdout, re.M)
                caught.append("explorer: " + (first.group(1) if first else last))
            rows.append((name, "caught" if caught else "MISSED", "; ".join(caught) or "nothing failed"))
        finally:
            with open(file, "w", encoding="utf-8") as f:
                f.write(text)
        print(f"{rows[-1][0]}: {rows[-1][1]}", flush=True)

    print()
    print("| fault | result | caught by |")
    print("|---|---|---|")
    for name, result, by in rows:
        print(f"| {name} | {result} | {by} |")
    if not args.keep:
        subprocess.run(["git", "worktree", "remove", "--force", tree], cwd=ROOT, capture_output=True)
        shutil.rmtree(scratch, ignore_errors=True)
    sys.exit(0 if all(r[1] == "caught" for r in rows) else 1)


if __name__ == "__main__":
    main()
