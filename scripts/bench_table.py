#!/usr/bin/env python3
"""Prints the benchmarks' medians against their budgets.

Usage: bench_table.py BUDGETS JSON...
BUDGETS holds lines "prefix  budget  unit" (unit ns, us, ms or s); a benchmark
takes the budget of the longest prefix that starts its name. Exit status 1
when any median is over its budget.
"""
import json
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_budgets(path):
    budgets = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            prefix, value, unit = line.split()
            budgets.append((prefix, float(value) * UNITS[unit], f"{value} {unit}"))
    return budgets


def show(ns):
    for unit in ("s", "ms", "us"):
        if ns >= UNITS[unit]:
            return f"{ns / UNITS[unit]:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    budgets = load_budgets(sys.argv[1])
    rows = []
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name") != "median":
                continue
            name = b["run_name"]
            ns = b["real_time"] * UNITS[b.get("time_unit", "ns")]
            match = max((x for x in budgets if name.startswith(x[0])),
                        key=lambda x: len(x[0]), default=None)
            rows.append((name, ns, match))
    over = False
    width = max([len(r[0]) for r in rows] + [10])
    print(f"{'benchmark':<{width}}  {'median':>10}  {'budget':>10}")
    for name, ns, match in rows:
        budget = match[2] if match else "-"
        mark = ""
        if match and ns > match[1]:
            mark = "  OLTRE IL BUDGET"
            over = True
        print(f"{name:<{width}}  {show(ns):>10}  {budget:>10}{mark}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
