#!/usr/bin/env python3
"""Makes the packages of one task from its files in problems/TASK and the
built programs: for Kattis, problemtools and DOMjudge (OUT/TASK and
OUT/TASK.zip), BAPCtools and the format's version 2025-09
(OUT/2025-09/TASK, with the generator's sources and generators.yaml for
`bt generate`), CMS (OUT/cms/TASK), Polygon and Codeforces
(OUT/polygon/TASK) and ejudge (OUT/ejudge/TASK), each folder with a zip
beside it, every one from the files as they are at this run.

The organiser's files (problems/TASK) are read, never written:
  problem.yaml         name and limits (memory in MiB, time_multiplier)
  timelimit            the seconds of DOMjudge, CMS and ejudge
  facts.yaml           the bounds and the answer's rules (facts.py)
  statement.md         the statement, with the facts' {{marks}}
  generator/ input_validators/ answer_validators/ submissions/
  extra/sample/, extra/secret/   NAME.in, and NAME.ans or the solver's answer
  valid_output/, invalid_output/ NAME.in, NAME.ans and an answer NAME.out that
                       the validator accepts or rejects (2025-09 only)
The solver reads each LF input as the judge's adapter gives it to the
checker, so that an answer never disagrees with the judge. Every input
must pass the input validator, and every answer the answer validator (in
the form the solver writes) and the package's validator.
A run removes only what the last run wrote (OUT/TASK.written).
"""

import argparse
import decimal
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import zipfile

try:
    import yaml
except ImportError:
    sys.exit("package.py reads problem.yaml with PyYAML: install python3-yaml")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import facts as task_facts  # noqa: E402

GROUPS = ("sample", "secret")
# problemtools' rule for a test's name, with the extension after it.
TEST_NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9_.-]*\.(in|ans)")
TEST_NAME_RULE = ("a test file is NAME.in or NAME.ans, NAME of letters, digits, '_', '.'"
                  " and '-' that begins with a letter or a digit")
# What the organiser's folder of a task may hold.
TOP_LEVEL = {"problem.yaml", "timelimit", "facts.yaml", "statement.md", "generator",
             "input_validators", "answer_validators", "submissions", "extra", "valid_output",
             "invalid_output"}
ACCEPTED = 42
REJECTED = 43
# Answers that test the validator itself, each NAME.in, NAME.ans and a
# contestant's NAME.out, which it must accept or reject.
VALIDATOR_DATA = {"valid_output": ACCEPTED, "invalid_output": REJECTED}
PLAIN = 0o644
EXECUTABLE = 0o755
# Every zip entry gets this date, so that a zip changes only with its files.
ZIP_DATE = (2000, 1, 1, 0, 0, 0)


class Refused(Exception):
    """An organiser's file breaks a rule: the message names both."""


def refuse(path, rule):
    raise Refused(f"{path}: {rule}")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(command, **kwargs):
    try:
        return subprocess.run(command, capture_output=True, **kwargs)
    except OSError as error:
        raise Refused(f"{command[0]}: cannot be run ({error.strerror}); the packages need"
                      " it (pandoc from Debian's pandoc)") from error


# --- The organiser's files, checked.

def check_layout(source):
    for entry in sorted(os.listdir(source)):
        if entry not in TOP_LEVEL:
            refuse(os.path.join(source, entry),
                   "not a file of a task: a task's folder holds " + ", ".join(sorted(TOP_LEVEL)))
    extra = os.path.join(source, "extra")
    if not os.path.isdir(extra):
        return
    for entry in sorted(os.listdir(extra)):
        path = os.path.join(extra, entry)
        if entry not in GROUPS or not os.path.isdir(path):
            refuse(path, "misplaced: extra/ holds the folders sample/ and secret/ alone")
        for name in sorted(os.listdir(path)):
            file = os.path.join(path, name)
            if not os.path.isfile(file) or not TEST_NAME.fullmatch(name):
                refuse(file, "not a test file: " + TEST_NAME_RULE)
            if name.endswith(".ans") and not os.path.isfile(file[:-len("ans")] + "in"):
                refuse(file, "an answer without its input: " + name[:-len("ans")] + "in"
                       " is not beside it")


def positive_seconds(path, text):
    text = text.strip()
    if not re.fullmatch(r"[0-9]+(\.[0-9]+)?", text) or decimal.Decimal(text) <= 0:
        refuse(path, f"the time limit {text!r} is not a positive number of seconds"
               " (digits, with a '.' and more digits for a fraction)")
    seconds = decimal.Decimal(text)
    millis = seconds * 1000
    if millis != millis.to_integral_value():
        refuse(path, f"the time limit {text} s is not a whole number of milliseconds,"
               " which ejudge's time_limit_millis needs")
    return seconds


def read_limits(source):
    problem = os.path.join(source, "problem.yaml")
    try:
        with open(problem, encoding="utf-8") as f:
            meta = yaml.safe_load(f)
    except (OSError, yaml.YAMLError) as error:
        refuse(problem, f"cannot be read as YAML: {error}")
    if not isinstance(meta, dict):
        refuse(problem, "holds no mapping of keys")
    name = meta.get("name")
    if not isinstance(name, str) or not name.strip():
        refuse(problem, "name: the problem's name is a text that is not empty")
    limits = meta.get("limits", {})
    if not isinstance(limits, dict):
        refuse(problem, "limits: a mapping of keys (memory, time_multiplier)")
    memory = limits.get("memory")
    if type(memory) is not int or memory <= 0:
        refuse(problem, f"limits: memory {memory!r} is not a positive whole number of MiB")
    multiplier = limits.get("time_multiplier", 5)
    if type(multiplier) not in (int, float) or multiplier <= 0:
        refuse(problem, f"limits: time_multiplier {multiplier!r} is not a positive number")
    timelimit = os.path.join(source, "timelimit")
    try:
        with open(timelimit, encoding="utf-8") as f:
            seconds = positive_seconds(timelimit, f.read())
    except OSError as error:
        refuse(timelimit, f"cannot be read: {error.strerror}")
    flags = meta.get("validator_flags", "")
    if not isinstance(flags, str):
        refuse(problem, "validator_flags: the validator's arguments, one text apart by spaces")
    return {"name": name.strip(), "memory": memory, "seconds": seconds,
            "multiplier": multiplier, "flags": flags.split(), "meta": meta}


# --- The tests.

class Tests:
    """Generated tests, then the organiser's, each with its answer."""

    def __init__(self, args, work):
        self.cases = []  # (group, name, path of the .in without extension)
        self.own = set()  # (group, name) of the cases from extra/
        data = os.path.join(work, "data")
        status = run([args.generator, data])
        if status.returncode != 0:
            raise Refused(f"{args.generator} failed (exit {status.returncode}): "
                          + status.stderr.decode(errors="replace").strip())
        extras = 0
        for group in GROUPS:
            folder = os.path.join(args.source, "extra", group)
            os.makedirs(os.path.join(data, group), exist_ok=True)
            for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
                target = os.path.join(data, group, name)
                if os.path.exists(target):
                    refuse(os.path.join(folder, name), "a generated test has this name already")
                shutil.copyfile(os.path.join(folder, name), target)
                extras += name.endswith(".in")
        self.extras = extras
        for group in GROUPS:
            folder = os.path.join(data, group)
            for name in sorted(os.listdir(folder)):
                if name.endswith(".in"):
                    stem = name[:-len(".in")]
                    case = os.path.join(folder, stem)
                    own = os.path.join(args.source, "extra", group, name)
                    shown = own if os.path.exists(own) else case + ".in"
                    if os.path.exists(own):
                        self.own.add((group, stem))
                    self.check(args, work, case, shown)
                    self.cases.append((group, stem, case))

    @staticmethod
    def check(args, work, case, shown):
        with open(case + ".in", "rb") as f:
            status = run([args.input_validator], stdin=f)
        if status.returncode != ACCEPTED:
            refuse(shown, "the input validator refuses it: "
                   + status.stderr.decode(errors="replace").strip())
        if not os.path.exists(case + ".ans"):
            with open(case + ".in", "rb") as f:
                status = run([args.solver], stdin=f)
            if status.returncode != 0:
                refuse(shown, f"{os.path.basename(args.solver)} found no answer: "
                       + status.stderr.decode(errors="replace").strip())
            # With LF line ends, as a contestant's program on Linux writes them.
            with open(case + ".ans", "wb") as f:
                f.write(status.stdout.replace(b"\r\n", b"\n"))
        # The judge runs the validator on the answer file as if a contestant
        # had written it.
        feedback = tempfile.mkdtemp(dir=work)
        with open(case + ".ans", "rb") as f:
            status = run([os.path.join(args.one_file_dir, args.checker + "_kattis"),
                          case + ".in", case + ".ans", feedback + "/"], stdin=f)
        if status.returncode != ACCEPTED:
            report = read(os.path.join(feedback, "judgemessage.txt")).decode(errors="replace")
            lines = [line.rstrip("\r") for line in report.splitlines() if line.strip()]
            refuse(shown[:-len(".in")] + ".ans",
                   f"the validator does not accept it (exit {status.returncode}):"
                   + "".join("\n  " + line for line in lines))
        # The 2025-09 package's tools hold every answer file, accepted, to the
        # solver's form, with the answer validator.
        with open(case + ".ans", "rb") as f:
            status = run([args.answer_validator, case + ".in"], stdin=f)
        if status.returncode != ACCEPTED:
            refuse(shown[:-len(".in")] + ".ans", "the answer validator refuses it: "
                   + status.stderr.decode(errors="replace").strip())


def validator_data(args, work, limits):
    """The answers that test the validator: (folder, name, path without extension)."""
    cases = []
    for kind, verdict in VALIDATOR_DATA.items():
        folder = os.path.join(args.source, kind)
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for name in names:
            path = os.path.join(folder, name)
            stem, _, extension = name.rpartition(".")
            if (not os.path.isfile(path) or extension not in ("in", "ans", "out")
                    or not TEST_NAME.fullmatch(stem + ".in")):
                refuse(path, "not a file of a validator's test: NAME.in, NAME.ans and NAME.out, "
                       + TEST_NAME_RULE[len("a test file is NAME.in or NAME.ans, "):])
            for other in ("in", "ans", "out"):
                if not os.path.isfile(os.path.join(folder, f"{stem}.{other}")):
                    refuse(path, f"{stem}.{other} is not beside it")
            if extension != "in":
                continue
            case = os.path.join(folder, stem)
            Tests.check(args, work, case, case + ".in")
            feedback = tempfile.mkdtemp(dir=work)
            with open(case + ".out", "rb") as f:
                status = run([os.path.join(args.one_file_dir, args.checker + "_kattis"),
                              case + ".in", case + ".ans", feedback + "/", *limits["flags"]],
                             stdin=f)
            if status.returncode != verdict:
                refuse(case + ".out", f"the validator gives exit {status.returncode}, not"
                       f" {verdict}, which {kind}/ stands for")
            cases.append((kind, stem, case))
    return cases


# --- The statement: Markdown with the facts filled in, every form by pandoc.

# The dates a PDF printer stamps in, each a fixed one of the same length,
# so that the file and its zip change only with the statement.
PDF_DATE = re.compile(rb"(/(?:CreationDate|ModDate) ?\(D:)[0-9]{14}")
FIXED_PDF_DATE = b"20000101000000"
# A fence longer than any line of a sample holds.
FENCE = "~" * 8


def samples_markdown(tests):
    """The samples, each input and its answer, for a statement that must
    show them itself (CMS shows a contestant no test)."""
    text = ""
    number = 0
    for group, _, case in tests.cases:
        if group != "sample":
            continue
        number += 1
        text += f"\n\n## Sample {number}\n"
        for label, extension in (("Input", "in"), ("Output", "ans")):
            body = read(f"{case}.{extension}").decode("utf-8")
            if not body.endswith("\n"):
                body += "\n"
            text += f"\n{label}\n\n{FENCE}\n{body}{FENCE}\n"
    return text


def statement(args, title, work, tests):
    facts = task_facts.load(os.path.join(args.source, "facts.yaml"))
    source = os.path.join(args.source, "statement.md")
    markdown = task_facts.fill(facts, read(source).decode("utf-8"), source)
    templates = os.path.join(os.path.dirname(os.path.abspath(__file__)), "templates")

    def pandoc(name, text, to, template, *options):
        filled = os.path.join(work, name + ".md")
        with open(filled, "w", encoding="utf-8") as f:
            f.write(text)
        out = os.path.join(work, name + "." + template)
        status = run([args.pandoc, "--from=markdown-auto_identifiers", "--to=" + to,
                      "--template=" + os.path.join(templates, template),
                      "--metadata=title:" + title, "--metadata=pagetitle:" + title,
                      "--output=" + out, *options, filled])
        if status.returncode != 0:
            refuse(source, f"{args.pandoc} cannot make its {to}: "
                   + status.stderr.decode(errors="replace").strip())
        return out

    lua = "--lua-filter=" + os.path.join(templates, "sections.lua")
    forms = {
        # problemtools' class names the problem.
        "tex": pandoc("statement", markdown, "latex", "problem.tex", lua),
        "html": pandoc("statement", markdown, "html5", "problem.html"),
    }
    if args.browser:
        # CMS's PDF: the same page with the samples, printed on A4.
        page = pandoc("printed", markdown + samples_markdown(tests), "html5", "problem.html",
                      "--variable=print")
        pdf = os.path.join(work, "statement.pdf")
        status = run([args.browser, "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                      "--print-to-pdf=" + pdf, "file://" + page])
        if status.returncode != 0 or not os.path.isfile(pdf):
            refuse(source, f"{args.browser} cannot print its PDF: "
                   + status.stderr.decode(errors="replace").strip())
        forms["pdf"] = PDF_DATE.sub(lambda date: date.group(1) + FIXED_PDF_DATE, read(pdf))
    return forms, facts


# --- The packages: each a map of relative path -> (bytes or file, mode).

def files_under(root, part):
    found = {}
    base = os.path.join(root, part)
    for folder, _, names in os.walk(base):
        for name in names:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, root)] = path
    return found


def kattis(args, limits, tests, forms):
    """The problem package format of Kattis, problemtools and DOMjudge."""
    files = {"problem.yaml": (os.path.join(args.source, "problem.yaml"), PLAIN)}
    for part in ("input_validators", "submissions"):
        for rel, path in sorted(files_under(args.source, part).items()):
            files[rel] = (path, PLAIN)
    # The task's rules become the one source a judge compiles alone, made by
    # the build (tools/amalgamate) with the shared part and the facts.
    files["input_validators/validate.cpp"] = (args.input_validator_source, PLAIN)
    # DOMjudge reads its time limit from .timelimit, which problemtools
    # allows; Kattis and problemtools take theirs from the submissions'
    # times and problem.yaml's time_multiplier.
    files[".timelimit"] = (f"{limits['seconds']}\n".encode(), PLAIN)
    files["problem_statement/problem.en.tex"] = (forms["tex"], PLAIN)
    files["problem_statement/problem.html"] = (forms["html"], PLAIN)
    for group, name, case in tests.cases:
        files[f"data/{group}/{name}.in"] = (case + ".in", PLAIN)
        files[f"data/{group}/{name}.ans"] = (case + ".ans", PLAIN)
    # One source the judge compiles itself: nothing to make executable.
    files[f"output_validators/{args.task}_validator/validator.cpp"] = (
        os.path.join(args.single_dir, args.checker + "_kattis.cpp"), PLAIN)
    return files


def yaml_text(value):
    """A scalar of problem.yaml as JSON writes it, which YAML reads as it is."""
    return json.dumps(value) if isinstance(value, str) else str(value)


def kattis_2025(args, limits, tests, forms, facts, checks):
    """The problem package format's version 2025-09, which BAPCtools takes."""
    meta = limits["meta"]
    lines = ["problem_format_version: 2025-09\n", "type: pass-fail\n",
             f"name: {yaml_text(limits['name'])}\n"]
    if "uuid" in meta:
        lines.append(f"uuid: {yaml_text(str(meta['uuid']))}\n")
    if "author" in meta:
        lines.append(f"credits:\n  authors: {yaml_text(str(meta['author']))}\n")
    for key in ("source", "license", "rights_owner"):
        if key in meta:
            lines.append(f"{key}: {yaml_text(str(meta[key]))}\n")
    lines.append(f"limits:\n  memory: {limits['memory']}\n"
                 f"  time_limit: {limits['seconds']}\n"
                 f"  time_multipliers:\n    ac_to_time_limit: {limits['multiplier']}\n")
    files = {"problem.yaml": ("".join(lines).encode(), PLAIN)}
    for rel, source in kattis(args, limits, tests, forms).items():
        if rel.startswith(("input_validators/", "submissions/", "data/")):
            files[rel] = source
    files["statement/problem.en.tex"] = (forms["tex"], PLAIN)
    # Made as the input validator is; the legacy format has no place for it.
    files["answer_validators/validate.cpp"] = (args.answer_validator_source, PLAIN)
    files["output_validator/validator.cpp"] = (
        os.path.join(args.single_dir, args.checker + "_kattis.cpp"), PLAIN)
    for kind, name, case in checks:
        for extension in ("in", "ans", "out"):
            files[f"data/{kind}/{name}.{extension}"] = (f"{case}.{extension}", PLAIN)
    # The task's rules for the tools' generic answers, which take the
    # validator as lenient unless told.
    if limits["flags"] and checks:
        files["data/valid_output/test_group.yaml"] = (
            ("output_validator_args: [" + ", ".join(limits["flags"]) + "]\n").encode(), PLAIN)
    files.update(generator_program(args, facts))
    files.update(generators_yaml(args, tests, checks, limits))
    return files


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
# The project's root, against which the generator's includes are found.
PROJECT_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The generator's program in the package, a folder that BAPCtools builds as
# one program, and the option that has it write one case to standard output.
GENERATOR = "generate"


def generator_program(args, facts):
    """The generator's sources as BAPCtools builds a folder: every file side
    by side, the project headers they include among them and each include
    by its file name alone; task_facts.h written from the facts."""
    files = {}
    pending = list(args.generator_source)
    while pending:
        path = pending.pop(0)
        name = os.path.basename(path)
        if name in files:
            if files[name][0] != path:
                refuse(path, f"the generator's {name} is another file already: the package's"
                       " generator folder holds every file by its name alone")
            continue
        text = read(path).decode("utf-8")

        def flat(match):
            include = match.group(1)
            if include != "task_facts.h":
                found = os.path.join(PROJECT_ROOT, include)
                if not os.path.isfile(found):
                    refuse(path, f'#include "{include}" is not a file of the project')
                pending.append(found)
            return match.group(0).replace(include, os.path.basename(include))

        files[name] = (path, INCLUDE.sub(flat, text).encode("utf-8"))
    files["task_facts.h"] = (None, task_facts.header(facts).encode("utf-8"))
    return {f"generators/{GENERATOR}/{name}": (data, PLAIN)
            for name, (_, data) in sorted(files.items())}


def yaml_string(data, path):
    """A file's bytes as a YAML string that reads back as exactly them."""
    try:
        return json.dumps(data.decode("utf-8"), ensure_ascii=False)
    except UnicodeDecodeError:
        refuse(path, "not UTF-8 text, which generators.yaml cannot hold")


def generators_yaml(args, tests, checks, limits):
    """generators/generators.yaml: data/ as this run writes it, for `bt
    generate`. A generated case is the generator's command; its answer,
    the solver's, is written out, since the solver reads the input through
    the checker itself, which is no program of the package. The
    organiser's own files (extra/, valid_output/, invalid_output/) are
    copied from generators/, where they lie under the same names."""
    files = {}
    lines = [f"# The data of {args.task}, as `make packages` writes it: `bt generate`\n",
             "# remakes each input with the generator and writes its answer as it is.\n",
             "solution:\n", "data:\n"]
    for group in GROUPS:
        lines += [f"  {group}:\n", "    data:\n"]
        for case_group, name, case in tests.cases:
            if case_group != group:
                continue
            lines.append(f"      {json.dumps(name)}:\n")
            if (group, name) in tests.own:
                for extension in ("in", "ans"):
                    files[f"generators/extra/{group}/{name}.{extension}"] = (
                        f"{case}.{extension}", PLAIN)
                lines.append(f"        copy: extra/{group}/{name}\n")
                continue
            answer = yaml_string(read(case + ".ans"), case + ".ans")
            lines += [f"        generate: {GENERATOR} --case {group}/{name}\n",
                      f"        ans: {answer}\n"]
    for kind in VALIDATOR_DATA:
        names = [(name, case) for folder, name, case in checks if folder == kind]
        if not names:
            continue
        lines.append(f"  {kind}:\n")
        if kind == "valid_output" and limits["flags"]:
            lines.append("    test_group.yaml:\n      output_validator_args: ["
                         + ", ".join(limits["flags"]) + "]\n")
        lines.append("    data:\n")
        for name, case in names:
            for extension in ("in", "ans", "out"):
                files[f"generators/{kind}/{name}.{extension}"] = (f"{case}.{extension}", PLAIN)
            lines += [f"      {json.dumps(name)}:\n", f"        copy: {kind}/{name}\n"]
    files["generators/generators.yaml"] = ("".join(lines).encode(), PLAIN)
    return files


def accepted(args):
    folder = os.path.join(args.source, "submissions", "accepted")
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder))
            if name.endswith(".cpp")] if os.path.isdir(folder) else []


def cms(args, limits, tests, forms):
    """A task folder in the italy_yaml layout, read by CMS's loader."""
    files = {}
    public = []
    for index, (group, _, case) in enumerate(tests.cases):
        files[f"input/input{index}.txt"] = (case + ".in", PLAIN)
        files[f"output/output{index}.txt"] = (case + ".ans", PLAIN)
        if group == "sample":
            public.append(str(index))
    # Strings as JSON writes them, which YAML reads as they are; and
    # public_testcases quoted, since YAML reads a lone "0" as a number,
    # which CMS's loader cannot split.
    task = {"name": args.task, "title": limits["name"],
            "time_limit": limits["seconds"], "memory_limit": limits["memory"],
            "n_input": len(tests.cases), "public_testcases": ",".join(public),
            "infile": "", "outfile": "", "score_mode": "max", "token_mode": "disabled"}
    if "pdf" in forms:
        task["primary_language"] = "en"
        files["statement/statement.pdf"] = (forms["pdf"], PLAIN)
    lines = [f"{key}: {json.dumps(value) if isinstance(value, str) else value}\n"
             for key, value in task.items()]
    files["task.yaml"] = ("".join(lines).encode(), PLAIN)
    # The checker program itself: CMS runs what check/checker holds.
    files["check/checker"] = (os.path.join(args.one_file_dir, args.checker + "_cms"), EXECUTABLE)
    for solution in accepted(args):
        files["sol/" + os.path.basename(solution)] = (solution, PLAIN)
    files["statement/statement.tex"] = (forms["tex"], PLAIN)
    return files


# Polygon's name of the C++ its checker and solutions are built with: GCC 13,
# 64 bits, C++20 (Codeforces' "GNU G++20 13.2 (64 bit, winlibs)").
POLYGON_CPP = "cpp.gcc13-64-winlibs-g++20"


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def polygon(args, limits, tests, forms):
    """Polygon and Codeforces: check.cpp, tests numbered 01, 01.a, ...,
    and problem.xml, which Polygon's package import reads: the limits, the
    tests and which of them are samples, the checker and the solutions."""
    files = {}
    for number, (_, _, case) in enumerate(tests.cases, 1):
        files[f"tests/{number:02}"] = (case + ".in", PLAIN)
        files[f"tests/{number:02}.a"] = (case + ".ans", PLAIN)
    files["check.cpp"] = (os.path.join(args.single_dir, args.checker + "_testlib.cpp"), PLAIN)
    solutions = []
    for solution in accepted(args):
        files["solutions/" + os.path.basename(solution)] = (solution, PLAIN)
        solutions.append("solutions/" + os.path.basename(solution))
    files["statement.tex"] = (forms["tex"], PLAIN)
    sample = ' sample="true"'
    samples = "".join(f'        <test method="manual"{sample if group == "sample" else ""}/>\n'
                      for group, _, _ in tests.cases)
    tags = ["main"] + ["accepted"] * (len(solutions) - 1)
    assets = "".join(f'      <solution tag="{tag}"><source path="{xml_text(path)}"'
                     f' type="{POLYGON_CPP}"/></solution>\n' for tag, path in zip(tags, solutions))
    files["problem.xml"] = ((
        '<?xml version="1.0" encoding="utf-8" standalone="no"?>\n'
        f'<problem short-name="{xml_text(args.task)}">\n'
        f'  <names><name language="english" value="{xml_text(limits["name"])}"/></names>\n'
        '  <judging input-file="" output-file="">\n'
        '    <testset name="tests">\n'
        f'      <time-limit>{int(limits["seconds"] * 1000)}</time-limit>\n'
        f'      <memory-limit>{limits["memory"] * 1024 * 1024}</memory-limit>\n'
        f'      <test-count>{len(tests.cases)}</test-count>\n'
        '      <input-path-pattern>tests/%02d</input-path-pattern>\n'
        '      <answer-path-pattern>tests/%02d.a</answer-path-pattern>\n'
        f'      <tests>\n{samples}      </tests>\n'
        '    </testset>\n'
        '  </judging>\n'
        '  <assets>\n'
        f'    <checker type="testlib"><source path="check.cpp" type="{POLYGON_CPP}"/></checker>\n'
        f'    <solutions>\n{assets}    </solutions>\n'
        '  </assets>\n'
        '</problem>\n').encode(), PLAIN)
    return files


def ejudge_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def ejudge(args, limits, tests):
    """The checker's source, the tests and the lines of serve.cfg."""
    files = {}
    for number, (_, _, case) in enumerate(tests.cases, 1):
        files[f"tests/{number:03}.dat"] = (case + ".in", PLAIN)
        files[f"tests/{number:03}.ans"] = (case + ".ans", PLAIN)
    # ejudge builds check from check.cpp by its own rule, which gives no
    # -std: the source is C++17, GCC's default, so no program ships that a
    # copy newer than it would have ejudge rebuild anyway.
    files["check.cpp"] = (os.path.join(args.single_dir, args.checker + "_ejudge.cpp"), PLAIN)
    millis = int(limits["seconds"] * 1000)
    files["serve.cfg"] = ((
        f"# The [problem] lines for {args.task}: ejudge builds check from check.cpp by\n"
        "# its own rule for a C++ checker (g++ -DEJUDGE -O2 -Wall check.cpp -o check -lm).\n"
        "[problem]\n"
        f"short_name = {ejudge_string(args.task)}\n"
        f"long_name = {ejudge_string(limits['name'])}\n"
        f"time_limit_millis = {millis}\n"
        f"max_vm_size = {limits['memory']}M\n"
        'test_sfx = ".dat"\nuse_corr = 1\ncorr_sfx = ".ans"\n'
        'check_cmd = "check"\n').encode(), PLAIN)
    return files


# --- Writing: only what changed, then the zip of exactly those files.

def content(source):
    return source if isinstance(source, bytes) else read(source)


def write_folder(folder, files, written):
    for rel, (source, mode) in files.items():
        path = os.path.join(folder, rel)
        data = content(source)
        if not (os.path.isfile(path) and read(path) == data):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if os.path.lexists(path):
                os.remove(path)
            with open(path, "wb") as f:
                f.write(data)
        os.chmod(path, mode)
        written.append(path)


def write_zip(archive, files, written):
    partial = archive + ".partial"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as z:
        for rel in sorted(files):
            source, mode = files[rel]
            entry = zipfile.ZipInfo(rel, ZIP_DATE)
            entry.external_attr = (stat.S_IFREG | mode) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(entry, content(source))
    if os.path.isfile(archive) and read(archive) == read(partial):
        os.remove(partial)
    else:
        os.replace(partial, archive)
    written.append(archive)


def remove_stale(out, manifest, written):
    """Removes what the last run wrote and this one did not."""
    if not os.path.isfile(manifest):
        return
    keep = set(written)
    with open(manifest, encoding="utf-8") as f:
        for old in f.read().splitlines():
            if old and old not in keep and os.path.lexists(old):
                os.remove(old)
                # Folders the removal emptied go too, up to the package's.
                folder = os.path.dirname(old)
                while folder.startswith(out + os.sep) and not os.listdir(folder):
                    os.rmdir(folder)
                    folder = os.path.dirname(folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("task", "checker", "source", "out", "generator", "input-validator",
                   "input-validator-source", "answer-validator", "answer-validator-source",
                   "solver", "single-dir", "one-file-dir"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--generator-source", action="append", required=True,
                        help="a source file of the generator's program, as its build takes it")
    parser.add_argument("--pandoc", default="pandoc")
    parser.add_argument("--browser", default="",
                        help="the browser that prints CMS's PDF statement; none when empty")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix=args.task + ".work.", dir=out)
    try:
        check_layout(args.source)
        limits = read_limits(args.source)
        tests = Tests(args, work)
        checks = validator_data(args, work, limits)
        forms, facts = statement(args, limits["name"], work, tests)
        packages = [
            ("Kattis, problemtools, DOMjudge", args.task,
             kattis(args, limits, tests, forms), args.task + ".zip"),
            ("BAPCtools (format 2025-09)", f"2025-09/{args.task}",
             kattis_2025(args, limits, tests, forms, facts, checks), args.task + "-2025-09.zip"),
            ("CMS", f"cms/{args.task}", cms(args, limits, tests, forms),
             args.task + "-cms.zip"),
            ("Polygon, Codeforces", f"polygon/{args.task}", polygon(args, limits, tests, forms),
             args.task + "-polygon.zip"),
            ("ejudge", f"ejudge/{args.task}", ejudge(args, limits, tests),
             args.task + "-ejudge.zip"),
        ]
        written = []
        for _, folder, files, archive in packages:
            write_folder(os.path.join(out, folder), files, written)
            write_zip(os.path.join(out, archive), files, written)
        manifest = os.path.join(out, args.task + ".written")
        remove_stale(out, manifest, written)
        with open(manifest, "w", encoding="utf-8") as f:
            f.write("".join(path + "\n" for path in written))
    except Refused as error:
        print(error, file=sys.stderr)
        print(f"the packages of {args.task} are not made: see the line above", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    samples = sum(group == "sample" for group, _, _ in tests.cases)
    print(f"{args.task}: {len(tests.cases)} tests ({samples} sample,"
          f" {len(tests.cases) - samples} secret; {tests.extras} of them from extra/),"
          f" time limit {limits['seconds']} s, memory {limits['memory']} MiB,"
          f" statement {'with' if 'pdf' in forms else 'without'} PDF; in {out}:")
    width = max(len(judges) for judges, _, _, _ in packages)
    for judges, folder, files, archive in packages:
        print(f"  {judges:<{width}}  {folder + '/':<16} {archive:<18} {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
