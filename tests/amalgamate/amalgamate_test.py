#!/usr/bin/env python3
"""The text that tools/amalgamate/amalgamate.py makes, on a small tree of
sources of its own: the head names every source, each once and in the
order copied; the sources are copied in the order given; the text does not
depend on where the build folder is; and runs at once write temporaries
of their own; an input validator is its sources alone, with its own head.

    amalgamate_test.py AMALGAMATE_PY
"""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

SCRIPT = None

# Two sources that share a header, and the version header that a build
# folder holds; a source outside every --include-dir goes by its name.
OUTSIDE = 'outside/tail.cpp'
SOURCES = {
    'lib/second.cpp': '#include "lib/shared.h"\nint Second() { return 2; }\n',
    'lib/first.cpp': '#include "lib/shared.h"\n#include "platform/version.h"\n'
                     'int First() { return 1; }\n',
    'lib/shared.h': '#pragma once\nint Shared();\n',
    OUTSIDE: 'int Tail() { return 3; }\n',
}
VERSION_HEADER = '#pragma once\ninline constexpr char kVersion[] = "9.9";\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(text)


class AmalgamateTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix='amalgamate-test-')
        self.source_root = os.path.join(self.scratch.name, 'src')
        for name, text in SOURCES.items():
            root = self.scratch.name if name == OUTSIDE else self.source_root
            write(os.path.join(root, name), text)

    def tearDown(self):
        self.scratch.cleanup()

    def arguments(self, build_include, out):
        sources = [os.path.join(self.source_root, name)
                   for name in ('lib/second.cpp', 'lib/first.cpp')]
        sources.append(os.path.join(self.scratch.name, OUTSIDE))
        return ['--task', 'match', '--protocol', 'kattis', '--version', '9.9',
                '--include-dir', self.source_root, '--include-dir', build_include,
                '--out', out] + sources

    # The text made with the version header in `build`, a folder given
    # relative to the scratch directory.
    def amalgamate(self, build):
        include = os.path.join(self.scratch.name, build, 'include')
        write(os.path.join(include, 'platform', 'version.h'), VERSION_HEADER)
        out = os.path.join(self.scratch.name, build, 'single', 'matchchk_kattis.cpp')
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run([sys.executable, SCRIPT] + self.arguments(include, out), check=True)
        with open(out, encoding='utf-8') as made:
            return made.read()

    def test_head_lists_the_sources_in_the_order_copied(self):
        text = self.amalgamate('src/build')
        shown = ['lib/second.cpp', 'lib/shared.h', 'lib/first.cpp', 'platform/version.h',
                 'tail.cpp']
        self.assertIn(''.join(f'//   {name}\n' for name in shown), text)
        copied = [line[len('// ---- '):] for line in text.splitlines()
                  if line.startswith('// ---- ')]
        self.assertEqual(copied, shown)
        self.assertEqual(text.count('int Shared();'), 1)
        self.assertLess(text.index('int Second()'), text.index('int First()'))

    def test_text_is_the_same_wherever_the_build_folder_is(self):
        inside = self.amalgamate('src/build')
        self.assertEqual(self.amalgamate('src/build-release'), inside)
        self.assertEqual(self.amalgamate('elsewhere'), inside)
        self.assertNotIn(self.scratch.name, inside)

    def test_a_validator_ends_with_its_own_main_and_takes_no_protocol(self):
        rules = os.path.join(self.source_root, 'lib', 'validate.cpp')
        write(rules, '#include "lib/shared.h"\nint main() { return Shared(); }\n')
        out = os.path.join(self.scratch.name, 'validate.cpp')
        for kind in ('input', 'answer'):
            with self.subTest(kind=kind):
                arguments = [sys.executable, SCRIPT, f'--{kind}-validator', '--task', 'lazy',
                             '--version', '9.9', '--include-dir', self.source_root, '--out', out,
                             rules]
                subprocess.run(arguments, check=True)
                with open(out, encoding='utf-8') as made:
                    text = made.read()
                self.assertTrue(text.startswith(f'// validate.cpp: the {kind} validator of problem'
                                                ' lazy, version 9.9,\n'), text)
                self.assertIn('//   lib/validate.cpp\n//   lib/shared.h\n\n', text)
                self.assertTrue(text.endswith('int Shared();\nint main() { return Shared(); }\n'),
                                text)
                self.assertNotIn('RunOneFileChecker', text)
                refused = subprocess.run(arguments + ['--protocol', 'kattis'], capture_output=True,
                                         text=True)
                self.assertEqual(refused.returncode, 2)
                self.assertIn(f'an {kind} validator has no --protocol', refused.stderr)
        both = subprocess.run([sys.executable, SCRIPT, '--input-validator', '--answer-validator',
                               '--task', 'lazy', '--version', '9.9', '--include-dir',
                               self.source_root, '--out', out, rules],
                              capture_output=True, text=True)
        self.assertEqual(both.returncode, 2)
        self.assertIn('of the input or of the answers, not both', both.stderr)

    def test_runs_at_once_write_temporaries_of_their_own(self):
        spec = importlib.util.spec_from_file_location('amalgamate', SCRIPT)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        include = os.path.join(self.scratch.name, 'build', 'include')
        write(os.path.join(include, 'platform', 'version.h'), VERSION_HEADER)
        out = os.path.join(self.scratch.name, 'matchchk_kattis.cpp')
        temporaries = []
        replace = os.replace

        def recorded(source, target):
            temporaries.append(source)
            self.assertEqual(target, out)
            replace(source, target)

        for pid in (4001, 4002):
            argv = ['amalgamate.py'] + self.arguments(include, out)
            with mock.patch.object(sys, 'argv', argv), \
                    mock.patch.object(module.os, 'getpid', return_value=pid), \
                    mock.patch.object(module.os, 'replace', side_effect=recorded):
                module.main()
        self.assertEqual(len(temporaries), 2)
        self.assertNotEqual(temporaries[0], temporaries[1])
        for temporary in temporaries:
            self.assertNotEqual(temporary, out)
            # Beside the output, so that putting it in place is one rename.
            self.assertEqual(os.path.dirname(temporary), os.path.dirname(out))


if __name__ == '__main__':
    SCRIPT = sys.argv.pop(1)
    unittest.main()
