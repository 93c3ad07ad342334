#!/usr/bin/env python3
"""The statements as a reader meets them: each package's problem.html
rendered by a real browser, its text, the text the page shows, held word
for word against the statement's own text (statement.md with its facts,
as pandoc reads it), and against each fact of facts.yaml; a screenshot
and the text shown kept in OUT; with --pdf, the CMS package's PDF held
the same way through pdftotext.

    statement_test.py --browser B --pandoc P --problems DIR --packages DIR
        --out DIR [--pdf PDFTOTEXT]

A PDF check without a PDF (no LaTeX where the packages were made) exits
77, which CTest counts as skipped.
"""

import argparse
import difflib
import html.parser
import os
import re
import subprocess
import sys
import shutil
import tempfile

import yaml

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "problems"))
import facts as task_facts  # noqa: E402

TASKS = ("lazy", "match")
SKIPPED = 77
# An entity the browser did not decode: "&le", "&amp;", "&#8804;".
ENTITY = re.compile(r"&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);?")
# The page that reads what the browser shows of the statement, the text of
# its body as innerText gives it, into an element that --dump-dom prints.
READER = """<!DOCTYPE html>
<html><body><pre id="shown"></pre>
<iframe src="{url}" onload="document.getElementById('shown').textContent =
  this.contentDocument.body.innerText"></iframe></body></html>
"""


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, timeout=120, **kwargs)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed (exit {result.returncode}):"
                 f" {result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode("utf-8")


class Shown(html.parser.HTMLParser):
    """The text of the element #shown of a dumped DOM."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.inside = False
        self.text = ""

    def handle_starttag(self, tag, attrs):
        self.inside = self.inside or ("id", "shown") in attrs

    def handle_endtag(self, tag):
        if tag == "pre":
            self.inside = False

    def handle_data(self, data):
        if self.inside:
            self.text += data


def words(text):
    return text.split()


def plain(args, markdown):
    return run([args.pandoc, "--from=markdown-auto_identifiers", "--to=plain", "--wrap=none"],
               input=markdown.encode("utf-8"))


def statement_text(args, task):
    """The title and the statement, as text, from the organiser's files."""
    folder = os.path.join(args.problems, task)
    facts = task_facts.load(os.path.join(folder, "facts.yaml"))
    source = os.path.join(folder, "statement.md")
    with open(source, encoding="utf-8") as f:
        markdown = task_facts.fill(facts, f.read(), source)
    with open(os.path.join(folder, "problem.yaml"), encoding="utf-8") as f:
        title = yaml.safe_load(f)["name"]
    return title + "\n\n" + plain(args, markdown), facts


def fact_texts(args, facts):
    """Each fact as the statement must show it."""
    texts = []
    for name, bound in facts["bounds"].items():
        texts.append(f"{bound['min']} ≤ {name} ≤ {bound['max']}")
    for key, sentence in facts.get("answer", {}).items():
        # A sentence may end the statement's own sentence or run on in it.
        texts.append(" ".join(words(plain(args, sentence))).rstrip("."))
    return texts


def compare(what, expected, shown):
    """The faults of `shown` against `expected`, as lines."""
    faults = []
    if words(shown) != words(expected):
        diff = difflib.unified_diff(words(expected), words(shown), "statement", what,
                                    lineterm="", n=3)
        faults.append(f"{what} is not the statement's text, word for word:\n  "
                      + "\n  ".join(diff))
    for entity in ENTITY.finditer(shown):
        faults.append(f"{what} shows an entity undecoded: {entity.group(0)!r}")
    if "\\" in shown:
        faults.append(f"{what} shows a backslash: a command left unconverted")
    return faults


def check_html(args, task):
    expected, facts = statement_text(args, task)
    page = os.path.abspath(os.path.join(args.packages, task, "problem_statement", "problem.html"))
    browser = [args.browser, "--no-sandbox", "--disable-gpu", "--allow-file-access-from-files",
               "--hide-scrollbars"]
    with tempfile.TemporaryDirectory() as scratch:
        reader = os.path.join(scratch, "reader.html")
        with open(reader, "w", encoding="utf-8") as f:
            f.write(READER.format(url="file://" + page))
        dom = run(browser + ["--dump-dom", "file://" + reader])
    parser = Shown()
    parser.feed(dom)
    shown = parser.text
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, task + ".txt"), "w", encoding="utf-8") as f:
        f.write(shown + "\n")
    screenshot = os.path.join(args.out, task + ".png")
    if os.path.exists(screenshot):
        os.remove(screenshot)
    run(browser + ["--window-size=800,900", "--screenshot=" + screenshot, "file://" + page],
        cwd=args.out)
    faults = compare("the page shown", expected, shown)
    if not shown.strip():
        faults.append("the page shows no text")
    for text in fact_texts(args, facts):
        if text not in " ".join(words(shown)):
            faults.append(f"the page does not say the fact {text!r} of facts.yaml")
    with open(screenshot, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            faults.append(f"{screenshot} is no PNG")
    return faults, shown, screenshot


def check_pdf(args, task):
    pdf = os.path.join(args.packages, "cms", task, "statement", "statement.pdf")
    if not os.path.exists(pdf):
        return None
    expected, _ = statement_text(args, task)
    text = run([args.pdf, "-enc", "UTF-8", pdf, "-"])
    # A word LaTeX broke at a line end is one word.
    text = re.sub(r"(\w)-\n(\w)", r"\1\2", text)
    # pdftotext reads the gap after a math letter's italic correction as a
    # space: "$N$-th" comes out "N -th".
    text = re.sub(r"\b(\w) -(\w)", r"\1-\2", text)
    return compare("the PDF's text", expected, text)


def main():
    parser = argparse.ArgumentParser()
    for option in ("browser", "pandoc", "problems", "packages", "out"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--pdf", help="pdftotext: check the PDF statements instead")
    args = parser.parse_args()
    if not args.pdf and not shutil.which(args.browser):
        sys.exit(f"no browser {args.browser!r}: install Debian's chromium-headless-shell")
    failed = False
    for task in TASKS:
        if args.pdf:
            faults = check_pdf(args, task)
            if faults is None:
                print(f"skipped: {task} has no PDF statement: no LaTeX (pdflatex) was found"
                      " when the packages were made")
                return SKIPPED
            print(f"{task}: the PDF's text, {'as' if not faults else 'NOT as'} the statement's")
        else:
            faults, shown, screenshot = check_html(args, task)
            print(f"{task}: the browser shows {len(words(shown))} words,"
                  f" {'all' if not faults else 'NOT all'} the statement's; screenshot"
                  f" {screenshot}")
        for fault in faults:
            print("  " + fault)
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
