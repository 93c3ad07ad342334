#!/usr/bin/env python3
"""A task's facts (problems/TASK/facts.yaml): read, checked, and given to
the programs as a header of constants and to the statement as the values
of its {{NAME.FIELD}} marks.

    facts.py header FACTS.yaml OUT.h
    facts.py statement FACTS.yaml STATEMENT.md   (the Markdown, filled in)
"""

import re
import sys

try:
    import yaml
except ImportError:
    sys.exit("facts.py reads facts.yaml with PyYAML: install python3-yaml")

MARK = re.compile(r"\{\{([^{}]*)\}\}")
CONSTANT = re.compile(r"k[A-Z][A-Za-z0-9]*")


class FactsError(Exception):
    """A file that breaks a rule: its message names the file and the rule."""


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            facts = yaml.safe_load(f)
    except (OSError, yaml.YAMLError) as error:
        raise FactsError(f"{path}: cannot be read as YAML: {error}") from error
    if not isinstance(facts, dict) or not isinstance(facts.get("bounds"), dict):
        raise FactsError(f"{path}: holds no 'bounds:' table")
    bounds = facts["bounds"]
    for name, bound in bounds.items():
        if not isinstance(bound, dict) or "min" not in bound or "max" not in bound:
            raise FactsError(f"{path}: bound {name} has no min and max")
        for side in ("min", "max"):
            value = bound[side]
            if not (type(value) is int or (isinstance(value, str) and value in bounds)):
                raise FactsError(f"{path}: bound {name}: {side} is a whole number or the"
                                 f" name of another bound, not {value!r}")
        for key, side in (("constant", "max"), ("min_constant", "min")):
            if key in bound and (not isinstance(bound[side], int)
                                 or not CONSTANT.fullmatch(str(bound[key]))):
                raise FactsError(f"{path}: bound {name}: a {key} is named kName and"
                                 f" takes a numeric {side}")
    answer = facts.get("answer", {})
    if not isinstance(answer, dict) or not all(isinstance(v, str) for v in answer.values()):
        raise FactsError(f"{path}: 'answer:' holds sentences")
    return facts


def header(facts):
    lines = ["// Made from the task's facts.yaml at each build: edit that, not this.",
             "#pragma once", ""]
    for name, bound in facts["bounds"].items():
        if "min_constant" in bound:
            lines.append(f"inline constexpr int {bound['min_constant']} = {bound['min']};"
                         f"  // the least {name}")
        if "constant" in bound:
            lines.append(f"inline constexpr int {bound['constant']} = {bound['max']};"
                         f"  // the greatest {name}")
    return "\n".join(lines) + "\n"


def value(facts, mark):
    """The text of a {{mark}}: BOUND.min, BOUND.max or answer.KEY."""
    group, _, field = mark.partition(".")
    if group == "answer":
        found = facts.get("answer", {}).get(field)
    else:
        found = facts["bounds"].get(group, {}).get(field) if field in ("min", "max") else None
    return None if found is None else str(found)


def fill(facts, text, where):
    """The text with each {{mark}} replaced by its fact."""
    def replace(match):
        found = value(facts, match.group(1).strip())
        if found is None:
            raise FactsError(f"{where}: {{{{{match.group(1)}}}}} names no fact of facts.yaml"
                             " (BOUND.min, BOUND.max or answer.KEY)")
        return found
    return MARK.sub(replace, text)


def write_if_changed(path, text):
    """Writes only a change, so that what includes the file is not rebuilt."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 4 or argv[1] not in ("header", "statement"):
        print("usage: facts.py header FACTS.yaml OUT.h | statement FACTS.yaml STATEMENT.md",
              file=sys.stderr)
        return 2
    try:
        facts = load(argv[2])
        if argv[1] == "header":
            write_if_changed(argv[3], header(facts))
        else:
            with open(argv[3], encoding="utf-8") as f:
                sys.stdout.write(fill(facts, f.read(), argv[3]))
    except (FactsError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
