#!/usr/bin/env python3
"""Prints the benchmarks against their budgets, each a ratio to a reference.

Usage: bench_table.py BUDGETS JSON...

Each JSON is Google Benchmark's report of one run of one benchmark program
(a round); scripts/bench.sh runs every program several times, one round after
the other, so that a program's measured benchmarks and its reference
alternate and the machine's drift hits both alike. The rounds of a program
are the reports that name the same executable, in the order given.

BUDGETS holds lines "benchmark  ratio  reference", optionally followed by the
word "pending". The figure of every benchmark whose name starts with
"benchmark" (the longest matching prefix wins) may be at most "ratio" times
the figure of "reference", the benchmark of the same program whose name
starts with that prefix, measured in the same round. Either name may end in
"[counter]": the budget then applies to that user counter instead of the
benchmark's time (counters in seconds end in "_s", in bytes in "_bytes").

The ratio is the median over the rounds of each round's figure divided by its
reference's; the figures shown are medians over the rounds too. Each
benchmark's counters follow it, indented.

A pending budget is shown, "DA RAGGIUNGERE" while it is not met, but does not
fail the run. Exit status 1 when any other ratio is over its budget
("OLTRE IL BUDGET"), a benchmark or a reference reported an error or was not
measured ("ERRORE"), or a budget matched no figure at all ("NON MISURATO").
"""
import json
import statistics
import sys

MARK_OVER = "OLTRE IL BUDGET"
MARK_PENDING = "DA RAGGIUNGERE"
MARK_PENDING_MET = "RAGGIUNTO, DA ATTIVARE"
MARK_ERROR = "ERRORE"
MARK_MISSING = "NON MISURATO"
TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# What Google Benchmark reports of every run; anything else is a counter.
RUN_KEYS = {"family_index", "per_family_instance_index", "repetitions", "repetition_index",
            "threads", "iterations", "real_time", "cpu_time"}


def split_counter(text):
    """("BM_Memory", "peak_bytes") for "BM_Memory[peak_bytes]", (text, None) otherwise."""
    if text.endswith("]") and "[" in text:
        name, counter = text[:-1].split("[", 1)
        return name, counter
    return text, None


class Budget:
    def __init__(self, target, ratio, reference, *flags):
        if any(flag != "pending" for flag in flags) or len(flags) > 1:
            raise ValueError(f"{target}: unknown words after the reference: {' '.join(flags)}")
        self.prefix, self.counter = split_counter(target)
        self.reference_prefix, self.reference_counter = split_counter(reference)
        self.ratio = float(ratio)
        self.ratio_text = ratio
        self.reference = reference
        self.pending = bool(flags)
        self.used = False

    def label(self):
        return self.prefix + (f"[{self.counter}]" if self.counter else "")


def load_budgets(path):
    budgets = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) < 3:
                raise ValueError(f"{path}:{number}: expected 'benchmark ratio reference'")
            budgets.append(Budget(*words))
    return budgets


def best_budget(budgets, name, counter):
    matches = [b for b in budgets if b.counter == counter and name.startswith(b.prefix)]
    return max(matches, key=lambda b: len(b.prefix), default=None)


def show_seconds(seconds):
    for unit in ("s", "ms", "us"):
        if seconds >= TIME_UNITS[unit]:
            return f"{seconds / TIME_UNITS[unit]:.3g} {unit}"
    return f"{seconds / TIME_UNITS['ns']:.3g} ns"


def show_bytes(count):
    for unit, size in (("MB", 1e6), ("kB", 1e3)):
        if abs(count) >= size:
            return f"{count / size:.3g} {unit}"
    return f"{count:.3g} B"


def show_figure(key, value):
    if key is None or key.endswith("_s"):
        return show_seconds(value)
    if key.endswith("_bytes"):
        return show_bytes(value)
    return f"{value:.4g}"


def show_ratio(ratio):
    return f"{ratio:.0f}" if abs(ratio) >= 100 else f"{ratio:.3g}"


class Program:
    """One benchmark program's rounds: for each round, its runs by name."""

    def __init__(self, name):
        self.name = name
        self.rounds = []
        self.order = []

    def add_round(self, runs):
        self.rounds.append(runs)
        for name in runs:
            if name not in self.order:
                self.order.append(name)


def read_report(path):
    """The program a report belongs to and its runs by name (the median when
    the report holds repetitions, else the single run)."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    program = data.get("context", {}).get("executable", path).rsplit("/", 1)[-1]
    runs = {}
    for run in data.get("benchmarks", []):
        name = run.get("run_name", run["name"])
        if run.get("error_occurred"):
            runs[name] = run
        elif run.get("aggregate_name") == "median":
            if not runs.get(name, {}).get("error_occurred"):
                runs[name] = run
        elif run.get("run_type") == "iteration" and name not in runs:
            runs[name] = run
    return program, runs


def read_programs(paths):
    programs = {}
    for path in paths:
        try:
            program, runs = read_report(path)
        except (OSError, ValueError, KeyError) as error:
            # A program that died wrote no whole report: a row of its own.
            program = path.rsplit("/", 1)[-1]
            runs = {program: {"error_occurred": True, "error_message": f"no report ({error})"}}
        programs.setdefault(program, Program(program)).add_round(runs)
    return list(programs.values())


def figure_of(run, counter):
    """The run's time in seconds, or its counter; None when it has neither."""
    if run is None or run.get("error_occurred"):
        return None
    if counter is None:
        return run["real_time"] * TIME_UNITS[run.get("time_unit", "ns")]
    value = run.get(counter)
    return value if isinstance(value, (int, float)) and not isinstance(value, bool) else None


def reference_run(runs, prefix):
    matches = [name for name in runs if name.startswith(prefix)]
    return runs[matches[0]] if len(matches) == 1 else None


class Row:
    def __init__(self, label, figure="-", budget=None, ratio=None, reference=None, mark=""):
        self.label = label
        self.figure = figure
        self.budget = budget
        self.ratio = ratio
        self.reference = reference
        self.mark = mark

    def failed(self):
        return self.mark not in ("", MARK_PENDING, MARK_PENDING_MET)


def judged(row, budget, program, name, key):
    """The row with its budget's ratio and mark, over the program's rounds."""
    row.budget = budget
    ratios, references = [], []
    for runs in program.rounds:
        value = figure_of(runs.get(name), key)
        reference = figure_of(reference_run(runs, budget.reference_prefix),
                              budget.reference_counter)
        if value is None:
            continue
        if reference is None or reference <= 0:
            row.mark = f"{MARK_ERROR}: riferimento {budget.reference} non misurato"
            return row
        ratios.append(value / reference)
        references.append(reference)
    row.ratio = statistics.median(ratios)
    row.reference = f"{budget.reference} {show_figure(budget.reference_counter, statistics.median(references))}"
    over = row.ratio > budget.ratio
    if budget.pending:
        row.mark = MARK_PENDING if over else MARK_PENDING_MET
    elif over:
        row.mark = MARK_OVER
    return row


def rows_of(budgets, program, name):
    """The rows of one benchmark: its time, then its counters."""
    runs = [r[name] for r in program.rounds if name in r]
    for run in runs:
        if run.get("error_occurred") or len(runs) != len(program.rounds):
            message = run.get("error_message", "") if run.get("error_occurred") else \
                "non misurato in tutti i giri"
            yield Row(name, budget=best_budget(budgets, name, None),
                      mark=f"{MARK_ERROR}: {message}")
            return
    keys = [None] + sorted(k for k, v in runs[0].items()
                           if k not in RUN_KEYS and isinstance(v, (int, float))
                           and not isinstance(v, bool))
    for key in keys:
        values = [v for v in (figure_of(run, key) for run in runs) if v is not None]
        if not values:
            continue
        row = Row(name if key is None else f"  {key}", show_figure(key, statistics.median(values)))
        budget = best_budget(budgets, name, key)
        yield judged(row, budget, program, name, key) if budget else row


def main():
    budgets = load_budgets(sys.argv[1])
    table = []
    for program in read_programs(sys.argv[2:]):
        for name in program.order:
            for row in rows_of(budgets, program, name):
                if row.budget:
                    row.budget.used = True
                table.append(row)
    for budget in budgets:
        if not budget.used:
            table.append(Row(budget.label(), budget=budget, mark=MARK_MISSING))

    header = ("benchmark", "median", "ratio", "budget", "reference")
    cells = [(row.label, row.figure, show_ratio(row.ratio) if row.ratio is not None else "",
              row.budget.ratio_text if row.budget else "", row.reference or "", row.mark)
             for row in table]
    widths = [max(len(c[i]) for c in cells + [header]) for i in range(len(header))]
    print(f"{header[0]:<{widths[0]}}  {header[1]:>{widths[1]}}  {header[2]:>{widths[2]}}  "
          f"{header[3]:>{widths[3]}}  {header[4]:<{widths[4]}}")
    for label, figure, ratio, budget, reference, mark in cells:
        line = (f"{label:<{widths[0]}}  {figure:>{widths[1]}}  {ratio:>{widths[2]}}  "
                f"{budget:>{widths[3]}}  {reference:<{widths[4]}}")
        print((line + "  " + mark).rstrip() if mark else line.rstrip())
    return 1 if any(row.failed() for row in table) else 0


if __name__ == "__main__":
    sys.exit(main())
