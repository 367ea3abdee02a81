#!/usr/bin/env python3
"""The benchmark table's verdicts: ratios to the reference of the same program
and round, pending budgets, and the faults that fail a run.

Usage: bench_table_test.py BENCH_TABLE_SCRIPT
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None


def run(name, time_ns=None, error=None, **counters):
    """One run of a benchmark as Google Benchmark reports it."""
    if error is not None:
        return {"name": name, "run_name": name, "run_type": "iteration",
                "error_occurred": True, "error_message": error}
    return {"name": name, "run_name": name, "run_type": "iteration", "iterations": 1,
            "real_time": time_ns, "cpu_time": time_ns, "time_unit": "ns", **counters}


def table(budgets, programs):
    """Runs the script on `programs` ({program: [round, ...]}, a round being a
    list of runs, or a text for a report that is not one); (status, rows by
    label)."""
    with tempfile.TemporaryDirectory() as folder:
        budget_path = os.path.join(folder, "budgets.txt")
        with open(budget_path, "w", encoding="utf-8") as f:
            f.write(budgets)
        paths = []
        rounds = max(len(r) for r in programs.values())
        for index in range(rounds):  # round after round, as bench.sh runs them
            for program, program_rounds in programs.items():
                if index >= len(program_rounds):
                    continue
                path = os.path.join(folder, f"{program}.{index}.json")
                with open(path, "w", encoding="utf-8") as f:
                    content = program_rounds[index]
                    if isinstance(content, str):
                        f.write(content)
                    else:
                        json.dump({"context": {"executable": f"build/bench/{program}"},
                                   "benchmarks": content}, f)
                paths.append(path)
        done = subprocess.run([sys.executable, SCRIPT, budget_path, *paths],
                              capture_output=True, text=True, check=False)
    rows = {}  # a label shown twice (a counter's) keeps its last row
    for line in done.stdout.splitlines()[1:]:
        rows[line.strip().split("  ")[0]] = line
    return done.returncode, rows


REFERENCE = "BM_Reference_Sincos"

# Three rounds whose speed drifts: the reference 10, 40 and 12 ns. The whole
# instant is 95, 95 and 125 references in its rounds, median 95; the median
# of its figures over the median of the reference's would be 1500 / 12 = 125.
DRIFTING = {"bench_ephemeris": [
    [run(REFERENCE, 10), run("BM_WholeInstant", 950)],
    [run(REFERENCE, 40), run("BM_WholeInstant", 3800)],
    [run(REFERENCE, 12), run("BM_WholeInstant", 1500)],
]}

CASES = [
    # (name, budgets, programs, exit status, {row label: text the row holds})
    ("each round's ratio, median over the rounds, within the budget",
     f"BM_WholeInstant 100 {REFERENCE}\n", DRIFTING, 0,
     {"BM_WholeInstant": " 95 ", REFERENCE: "12 ns"}),
    ("over the budget fails",
     f"BM_WholeInstant 90 {REFERENCE}\n", DRIFTING, 1,
     {"BM_WholeInstant": "OLTRE IL BUDGET"}),
    ("a pending budget not met is shown and does not fail",
     f"BM_WholeInstant 90 {REFERENCE} pending\n", DRIFTING, 0,
     {"BM_WholeInstant": "DA RAGGIUNGERE"}),
    ("a pending budget met says it can be switched on",
     f"BM_WholeInstant 100 {REFERENCE} pending\n", DRIFTING, 0,
     {"BM_WholeInstant": "RAGGIUNTO, DA ATTIVARE"}),
    ("a counter against a reference's counter",
     "BM_Memory[peak_bytes] 1 BM_Reference_Window[peak_bytes]\n"
     "BM_Memory[growth_bytes] 0.1 BM_Reference_Window[peak_bytes]\n",
     {"bench_memory": [[run("BM_Reference_Window", 3e7, peak_bytes=27e6),
                        run("BM_Memory/iterations:1", 1e9, peak_bytes=36e6, growth_bytes=0.8e6)]]},
     1, {"peak_bytes": "OLTRE IL BUDGET", "growth_bytes": "0.0296"}),
    ("the longest matching prefix is the budget",
     f"BM_Part 10 {REFERENCE}\nBM_Part/Transito 200 {REFERENCE}\n",
     {"bench_ephemeris": [[run(REFERENCE, 10), run("BM_Part/Sole", 50),
                           run("BM_Part/Transito", 1500)]]}, 0,
     {"BM_Part/Transito": " 150 ", "BM_Part/Sole": " 5 "}),
    ("the reference is looked for in the same program only",
     f"BM_NightEvents 1000000 {REFERENCE}\n",
     {"bench_ephemeris": [[run(REFERENCE, 20)]],
      "bench_events": [[run("BM_NightEvents", 3e6)]]}, 1,
     {"BM_NightEvents": "ERRORE: riferimento"}),
    ("a benchmark that reported an error fails",
     f"BM_WholeInstant 100 {REFERENCE}\n",
     {"bench_ephemeris": [[run(REFERENCE, 20), run("BM_WholeInstant", error="no window")]]}, 1,
     {"BM_WholeInstant": "ERRORE: no window"}),
    ("a budget that matches no benchmark fails",
     f"BM_WholeInstant 100 {REFERENCE}\nBM_Meridiano 2 BM_Reference_Toolkit\n", DRIFTING, 1,
     {"BM_Meridiano": "NON MISURATO"}),
    ("a program that died in a round leaves a report that is no report",
     f"BM_WholeInstant 100 {REFERENCE}\n",
     {"bench_ephemeris": [[run(REFERENCE, 20), run("BM_WholeInstant", 1800)], '{"bench']}, 1,
     {"bench_ephemeris.1.json": "ERRORE: no report"}),
]


class BenchTableTest(unittest.TestCase):
    def test_verdicts(self):
        for name, budgets, programs, status, expected in CASES:
            with self.subTest(name):
                code, rows = table(budgets, programs)
                self.assertEqual(code, status, rows)
                for label, text in expected.items():
                    self.assertIn(label, rows)
                    self.assertIn(text, rows[label])

    def test_unknown_words_after_the_reference_are_refused(self):
        code, _ = table(f"BM_WholeInstant 100 {REFERENCE} someday\n", DRIFTING)
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
