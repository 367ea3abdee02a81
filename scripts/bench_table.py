#!/usr/bin/env python3
"""Prints the benchmarks' medians against their budgets.

Usage: bench_table.py BUDGETS JSON...

BUDGETS holds lines "prefix  budget  unit". A time budget (unit ns, us, ms or
s) applies to the time of every benchmark whose name starts with the prefix;
the longest matching prefix wins. A budget whose prefix ends in "[counter]"
applies to that user counter of the benchmarks the rest of the prefix
matches; its unit may also be B, kB or MB (decimal: 1 MB is 10^6 bytes).

Every benchmark's median over its repetitions is shown (a benchmark run once
shows its one figure), and below it its counters: those whose name ends in
"_s" (seconds) or "_bytes" with their unit and the budget that matches, if
any; the others as plain numbers.

Exit status 1 when any figure is over its budget, a benchmark reported an
error, or a budget matched no figure at all (the benchmark is missing).
"""
import json
import sys

TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
BYTE_UNITS = {"B": 1.0, "kB": 1e3, "MB": 1e6}
UNITS = {**TIME_UNITS, **BYTE_UNITS}
MARK_OVER = "OLTRE IL BUDGET"
MARK_ERROR = "ERRORE"
MARK_MISSING = "NON MISURATO"
# What Google Benchmark reports of every run; anything else is a counter.
RUN_KEYS = {"family_index", "per_family_instance_index", "repetitions", "repetition_index",
            "threads", "iterations", "real_time", "cpu_time"}


class Budget:
    def __init__(self, prefix, value, unit):
        if unit not in UNITS:
            raise ValueError(f"unknown unit {unit!r} for {prefix}")
        self.counter = None
        self.prefix = prefix
        if prefix.endswith("]") and "[" in prefix:
            self.prefix, counter = prefix[:-1].split("[", 1)
            self.counter = counter
        elif unit in BYTE_UNITS:
            raise ValueError(f"{prefix}: a benchmark's time cannot have a budget in {unit}")
        self.limit = float(value) * UNITS[unit]  # seconds or bytes
        self.text = f"{value} {unit}"
        self.used = False

    def label(self):
        return self.prefix + (f"[{self.counter}]" if self.counter else "")


def load_budgets(path):
    budgets = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                budgets.append(Budget(*line.split()))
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
    for unit in ("MB", "kB"):
        if abs(count) >= BYTE_UNITS[unit]:
            return f"{count / BYTE_UNITS[unit]:.3g} {unit}"
    return f"{count:.3g} B"


def representative_runs(paths):
    """One entry per benchmark: its median aggregate, else its single run."""
    chosen = {}
    order = []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as error:
            # A program that died wrote no whole report: a row of its own.
            name = path.rsplit("/", 1)[-1]
            order.append(name)
            chosen[name] = {"error_occurred": True, "error_message": f"no report ({error})"}
            continue
        for run in data.get("benchmarks", []):
            name = run.get("run_name", run["name"])
            if name not in order:
                order.append(name)
            if run.get("error_occurred"):
                chosen[name] = run
            elif run.get("aggregate_name") == "median":
                if not chosen.get(name, {}).get("error_occurred"):
                    chosen[name] = run
            elif run.get("run_type") == "iteration" and name not in chosen:
                chosen[name] = run
    return [(name, chosen[name]) for name in order if name in chosen]


def rows_of(budgets, name, run):
    """(label, figure text, budget, over) for the run's time and counters."""
    if run.get("error_occurred"):
        yield name, "-", best_budget(budgets, name, None), MARK_ERROR + ": " + run.get(
            "error_message", "")
        return
    seconds = run["real_time"] * TIME_UNITS[run.get("time_unit", "ns")]
    budget = best_budget(budgets, name, None)
    yield name, show_seconds(seconds), budget, MARK_OVER if budget and seconds > budget.limit else ""
    for key in sorted(run):
        value = run[key]
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            continue
        if key in RUN_KEYS:
            continue
        if key.endswith("_s"):
            text = show_seconds(value)
        elif key.endswith("_bytes"):
            text = show_bytes(value)
        else:
            yield f"  {key}", f"{value:.4g}", None, ""
            continue
        budget = best_budget(budgets, name, key)
        over = budget is not None and value > budget.limit
        yield f"  {key}", text, budget, MARK_OVER if over else ""


def main():
    budgets = load_budgets(sys.argv[1])
    table = []
    failed = False
    for name, run in representative_runs(sys.argv[2:]):
        for label, figure, budget, mark in rows_of(budgets, name, run):
            if budget:
                budget.used = True
            failed = failed or bool(mark)
            table.append((label, figure, budget.text if budget else "-", mark))
    for budget in budgets:
        if not budget.used:
            table.append((budget.label(), "-", budget.text, MARK_MISSING))
            failed = True
    width = max([len(row[0]) for row in table] + [10])
    print(f"{'benchmark':<{width}}  {'median':>10}  {'budget':>10}")
    for label, figure, budget, mark in table:
        print(f"{label:<{width}}  {figure:>10}  {budget:>10}" + (f"  {mark}" if mark else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
