#!/usr/bin/env python3
"""The mutation script's own checks: the names it gives mutants and replays, the lines it may drop,
the mutants it builds, how it tells a refused mutant from a broken build, and how it runs the tests."""

import importlib.machinery
import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "mutate"


def load():
    loader = importlib.machinery.SourceFileLoader("mutate", str(SCRIPT))
    found = importlib.util.spec_from_loader("mutate", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


mutate = load()


def lines_of(text):
    return text.splitlines(keepends=True)


class Names(unittest.TestCase):
    def test_each_mutation_names_its_occurrence_when_the_token_repeats(self):
        cases = [
            ("    return a == b || c == d;\n", {"==#1 -> !=": "    return a != b || c == d;\n",
                                                "==#2 -> !=": "    return a == b || c != d;\n"}),
            ("    x = a - w / 2 + b - 1;\n", {"-#1 -> +": "    x = a + w / 2 + b - 1;\n",
                                             "-#2 -> +": "    x = a - w / 2 + b + 1;\n",
                                             "+ -> -": "    x = a - w / 2 - b - 1;\n"}),
            ("    f(1, 1, 2);\n", {"1#1 -> 2": "    f(2, 1, 2);\n", "1#2 -> 0": "    f(1, 0, 2);\n",
                                  "2 -> 3": "    f(1, 1, 3);\n"}),
            ("    if (a < b) return;\n", {"< -> >=": "    if (a >= b) return;\n",
                                         "negated condition": "    if (!(a < b)) return;\n"}),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                found = dict(mutate.candidates([line], 0))
                self.assertEqual(len(found), len(set(found)), "two mutants share a name")
                for description, mutated in expected.items():
                    self.assertEqual(found.get(description), mutated, description)

    def test_only_replays_exactly_the_printed_mutant_and_refuses_a_name_that_is_not_on_the_line(self):
        with tempfile.TemporaryDirectory() as root:
            source = Path(root) / "Code.cpp"
            source.write_text("int f(int a, int b) {\n    return a == 1 && b == 1 ? a - b : 0;\n}\n")
            saved, mutate.ROOT = mutate.ROOT, Path(root)
            try:
                for description, line in mutate.candidates(lines_of(source.read_text()), 1):
                    with self.subTest(description=description):
                        path, number, (replayed, text) = mutate.named(f"Code.cpp:2: {description}")
                        self.assertEqual((path, number, replayed, text), (source, 2, description, line))
                # Without its occurrence the name could be either comparison.
                with self.assertRaises(SystemExit) as refused:
                    mutate.named("Code.cpp:2: == -> !=")
                self.assertIn("'==#2 -> !='", str(refused.exception))
            finally:
                mutate.ROOT = saved


class DroppedCalls(unittest.TestCase):
    def test_only_a_call_that_is_a_statement_of_its_own_is_dropped(self):
        cases = [
            ("void f() {\n    g(1);\n", True),
            ("    a();\n    g(1);\n", True),
            ("    if (ready)\n    g(1);\n", True),
            ("    } else {\n    g(1);\n", True),
            ("    case 3:\n    g(1);\n", True),
            ("#endif\n    g(1);\n", True),
            ("    a(); // done\n\n    // then\n    g(1);\n", True),
            # The last line of a call, an assignment or a condition spread over several lines.
            ("    h(first,\n      g(1));\n", False),
            ("    value =\n      g(1);\n", False),
            ("    ok = a &&\n      g(1);\n", False),
            ("    Call(a)\n      g(1);\n", False),
            ("#define M(x) \\\n    g(1);\n", False),
        ]
        for text, droppable in cases:
            with self.subTest(text=text):
                lines = lines_of(text)
                names = [d for d, _ in mutate.candidates(lines, len(lines) - 1)]
                self.assertEqual("dropped call" in names, droppable, names)

    @unittest.skipUnless(shutil.which("g++"), "no g++")
    def test_a_dropped_only_use_still_compiles_under_werror_with_every_line_number_kept(self):
        text = ("namespace {\nvoid helper(int v) { (void)v; }\n}\n"
                "void f(int x) {\n    int y = x + 1;\n    helper(y);\n    static_assert(__LINE__ == 7);\n}\n")
        lines = lines_of(text)
        what, line = next(c for c in mutate.candidates(lines, 5) if c[0] == "dropped call")
        with tempfile.TemporaryDirectory() as folder:
            mutant = Path(folder) / "Mutant.cpp"
            mutant.write_text(mutate.mutated_text(lines, 6, what, line))
            done = subprocess.run(["g++", "-std=c++20", "-Wall", "-Wextra", "-Wpedantic", "-Werror", "-fsyntax-only",
                                   str(mutant)], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("(void)0; // mutant", mutant.read_text())
        self.assertEqual(mutate.mutated_text(lines, 5, "+ -> -", "    int y = x - 1;\n").splitlines()[4],
                         "    int y = x - 1;", "other mutants change the line only")


class FakeBuilder:
    def __init__(self, outputs):
        self.outputs = list(outputs)
        self.builds = 0

    def run(self):
        self.builds += 1
        output = self.outputs.pop(0)
        return output is None, output or ""


class Building(unittest.TestCase):
    def test_a_refused_mutant_is_told_apart_from_a_build_that_broke_for_another_reason(self):
        source = Path("/src/lib/Code.cpp")
        refused = ("FAILED: CMakeFiles/lib.dir/lib/Code.cpp.o\n/usr/bin/g++ -Werror -c /src/lib/Code.cpp\n"
                   "/src/lib/Code.cpp: In function 'int f()':\n/src/lib/Code.cpp:5:12: error: 'y' was not declared\n")
        killed = ("FAILED: tests/lib_tests\n: && /usr/bin/g++ -o tests/lib_tests\n"
                  "collect2: fatal error: ld terminated with signal 9 [Killed]\n")
        elsewhere = "FAILED: x.o\n/src/lib/User.cpp:9:1: error: no member named 'Gone'\n"
        cases = [
            ("compiles and links", [None], ("built", ""), 1),
            ("the mutated file is refused", [refused], ("does not compile", "/src/lib/Code.cpp:5:12: error: 'y' "
                                                                            "was not declared"), 1),
            ("a link killed once", [killed, None], ("built", ""), 2),
            ("a link killed twice", [killed, killed],
             ("build failed", "collect2: fatal error: ld terminated with signal 9 [Killed]"), 2),
            ("a file that includes the mutated one refused twice", [elsewhere, elsewhere],
             ("does not compile", "/src/lib/User.cpp:9:1: error: no member named 'Gone'"), 2),
        ]
        for what, outputs, expected, builds in cases:
            with self.subTest(what):
                builder = FakeBuilder(outputs)
                self.assertEqual(mutate.build_mutant(builder, source), expected)
                self.assertEqual(builder.builds, builds)


class Running(unittest.TestCase):
    executable = Path("/b/tests/desktop_tests")
    ctest = [
        {"name": "other_tests", "command": ["/b/tests/other_tests"]},
        {"name": "desktop_tests", "command": [str(executable), "--gtest_shuffle", "--gtest_random_seed=0"],
         "properties": [{"name": "ENVIRONMENT", "value": ["LSAN_OPTIONS=suppressions=/s/leaks.supp"]},
                        {"name": "WORKING_DIRECTORY", "value": "/b/tests"}]},
        {"name": "desktop_tests_xvfb", "command": ["/usr/bin/xvfb-run", "-a", str(executable), "--gtest_brief=1"],
         "properties": [{"name": "ENVIRONMENT", "value": ["LSAN_OPTIONS=suppressions=/s/leaks.supp"]}]},
    ]

    def test_an_executable_runs_as_ctest_runs_it_under_xvfb_only_without_a_display(self):
        preset = {"ASAN_OPTIONS": "detect_leaks=1"}
        command, env, cwd = mutate.test_runs(self.ctest, self.executable, preset, has_display=True)
        self.assertEqual(command, [str(self.executable), "--gtest_shuffle", "--gtest_random_seed=1"])
        self.assertEqual((env["ASAN_OPTIONS"], env["LSAN_OPTIONS"]), ("detect_leaks=1", "suppressions=/s/leaks.supp"))
        self.assertEqual(cwd, "/b/tests")
        command, env, _ = mutate.test_runs(self.ctest, self.executable, preset, has_display=False)
        self.assertEqual(command[0], "/usr/bin/xvfb-run")
        self.assertEqual(env["LSAN_OPTIONS"], "suppressions=/s/leaks.supp")
        self.assertEqual(mutate.test_runs([], self.executable, preset, has_display=False)[0], [str(self.executable)])

    def test_a_run_gives_its_exit_code_and_the_failed_tests_once_each(self):
        printed = ("[ RUN      ] Crypt.Empty\n[  FAILED  ] Crypt.Empty (1 ms)\n"
                   "[  FAILED  ] Cases/AddStrings.Interleaves/2, where GetParam() = x\n"
                   "[  FAILED  ] 2 tests, listed below:\n[  FAILED  ] Crypt.Empty\n")
        child = [sys.executable, "-c", f"import sys; sys.stdout.write({printed!r}); sys.exit(3)"]
        self.assertEqual(mutate.run((child, None, None), 60), (3, ["Crypt.Empty", "Cases/AddStrings.Interleaves/2"]))

    def test_a_run_that_prints_bytes_that_are_not_text_still_gives_its_result(self):
        # A mutant can corrupt a string a test prints; the run must still be judged, not crash the script.
        child = [sys.executable, "-c",
                 "import sys; sys.stdout.buffer.write(b'\\xf4\\x80 garbled\\n[  FAILED  ] Text.Bytes (1 ms)\\n'); sys.exit(1)"]
        self.assertEqual(mutate.run((child, None, None), 60), (1, ["Text.Bytes"]))

    def test_the_environment_is_the_test_presets_of_the_build_folder(self):
        presets = {
            "configurePresets": [{"name": "base", "binaryDir": "${sourceDir}/build/${presetName}"},
                                 {"name": "dev", "inherits": "base"}, {"name": "tsan", "binaryDir": "/elsewhere"}],
            "testPresets": [{"name": "tsan", "configurePreset": "tsan", "environment": {"TSAN_OPTIONS": "x"}},
                            {"name": "dev", "configurePreset": "dev", "execution": {"timeout": 300},
                             "environment": {"ASAN_OPTIONS": "abort_on_error=1", "ROOT": "${sourceDir}/data"}}],
        }
        self.assertEqual(mutate.preset_environment(presets, mutate.ROOT / "build" / "base"), ({}, None))
        self.assertEqual(mutate.preset_environment(presets, mutate.ROOT / "build" / "dev"),
                         ({"ASAN_OPTIONS": "abort_on_error=1", "ROOT": f"{mutate.ROOT}/data"}, 300))


if __name__ == "__main__":
    sys.exit(unittest.main())
