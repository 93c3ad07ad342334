#!/usr/bin/env python3
"""Each 2025-09 package's generators/generators.yaml against its data/,
as `bt generate` remakes it, without BAPCtools: the generator's folder
built as BAPCtools builds a folder (every C++ file in it, compiled
together), every command run in an empty directory of its own, its
standard output the test's input; a given answer written as it is, a
copied test from generators/. What the yaml makes must be data/, file for
file and byte for byte: every test named, samples among the samples.

    generators_test.py --cxx CXX --packages DIR
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile

import yaml

TASKS = ("lazy", "match")
# A test's files as BAPCtools copies them.
EXTENSIONS = ("in", "ans", "out")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def data_files(package):
    found = {}
    data = os.path.join(package, "data")
    for folder, _, names in os.walk(data):
        for name in names:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, data)] = read(path)
    return found


def build(args, package, work):
    """The generator programs of the package, by their name in generators/."""
    programs = {}
    generators = os.path.join(package, "generators")
    for entry in sorted(os.listdir(generators)):
        sources = sorted(glob.glob(os.path.join(generators, entry, "*.cpp")))
        if not sources:
            continue
        binary = os.path.join(work, entry)
        status = subprocess.run([args.cxx, "-std=c++20", "-O2", "-o", binary, *sources],
                                capture_output=True, text=True)
        if status.returncode != 0:
            sys.exit(f"{package}/generators/{entry} does not compile alone:\n{status.stderr}")
        programs[entry] = binary
    return programs


def made(package, programs, plan, faults):
    """What the yaml writes into data/: relative path -> bytes, or the
    mapping of a test_group.yaml."""
    out = {}
    generators = os.path.join(package, "generators")
    if "solution" not in plan or plan["solution"] is not None:
        faults.append("solution: not empty, so bt generate would run a program of its own"
                      " for the answers it is given")
    for group, folder in plan.get("data", {}).items():
        if "test_group.yaml" in folder:
            out[f"{group}/test_group.yaml"] = folder["test_group.yaml"]
        for name, case in folder.get("data", {}).items():
            test = f"{group}/{name}"
            if "generate" in case:
                program, *words = case["generate"].split()
                if program not in programs:
                    faults.append(f"{test}: no generator {program} in generators/")
                    continue
                with tempfile.TemporaryDirectory() as scratch:
                    status = subprocess.run([programs[program], *words], cwd=scratch,
                                            capture_output=True)
                    left = os.listdir(scratch)
                if status.returncode != 0 or left:
                    faults.append(f"{test}: {case['generate']} exits {status.returncode},"
                                  f" leaves {left}: {status.stderr.decode(errors='replace')}")
                out[test + ".in"] = status.stdout
                answer = case.get("ans")
                if not isinstance(answer, str) or (answer and not answer.endswith("\n")):
                    faults.append(f"{test}: ans is no text ended by a line end, which bt"
                                  " generate writes as it is")
                else:
                    out[test + ".ans"] = answer.encode("utf-8")
            elif "copy" in case:
                base = os.path.join(generators, case["copy"])
                copied = [e for e in EXTENSIONS if os.path.isfile(f"{base}.{e}")]
                if "in" not in copied:
                    faults.append(f"{test}: copy: {case['copy']} has no .in in generators/")
                for extension in copied:
                    out[f"{test}.{extension}"] = read(f"{base}.{extension}")
            else:
                faults.append(f"{test}: neither generate nor copy: {case}")
    return out


def check(args, task, work):
    package = os.path.join(args.packages, "2025-09", task)
    with open(os.path.join(package, "generators", "generators.yaml"), encoding="utf-8") as f:
        plan = yaml.safe_load(f)
    faults = []
    os.makedirs(work)
    programs = build(args, package, work)
    expected = data_files(package)
    got = made(package, programs, plan, faults)
    for rel in sorted(set(expected) | set(got)):
        if rel not in got:
            faults.append(f"data/{rel} is not named in generators.yaml")
        elif rel not in expected:
            faults.append(f"generators.yaml makes {rel}, which data/ lacks")
        elif rel.endswith(".yaml"):
            if yaml.safe_load(expected[rel]) != got[rel]:
                faults.append(f"data/{rel} says {expected[rel]!r}, generators.yaml {got[rel]!r}")
        elif expected[rel] != got[rel]:
            faults.append(f"data/{rel}: generators.yaml makes other bytes"
                          f" ({len(got[rel])}, not {len(expected[rel])})")
    samples = sorted(rel for rel in expected if rel.startswith("sample/"))
    if not samples:
        faults.append("data/sample/ is empty")
    tests = sum(rel.endswith(".in") for rel in got)
    print(f"{task}: generators.yaml makes {tests} tests ({len(samples) // 2} sample),"
          f" {'all' if not faults else 'NOT all'} as data/ holds them")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--packages", required=True)
    args = parser.parse_args()
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for task in TASKS:
            faults = check(args, task, os.path.join(work, task))
            for fault in faults:
                print("  " + fault)
            failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
