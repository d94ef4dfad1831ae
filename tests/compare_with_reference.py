#!/usr/bin/env python3
"""Runs the program on sets of everyday figures and compares every table row
with the independent exact model in exact_reference.py.

Usage: compare_with_reference.py PROGRAM [SETS]
"""
import os
import random
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exact_reference import rows  # noqa: E402


def figures(generator):
    """Rates, loans and payments as people type them: whole numbers and
    amounts with cents, now and then negative."""
    rate = generator.choice([generator.randint(0, 20), generator.randint(0, 2000) / 100])
    loan = generator.choice([generator.randint(1, 20000), generator.randint(-100000, 1000000) / 100])
    payment = generator.choice([generator.randint(1, 30000), generator.randint(-1000, 2000000) / 100])
    return rate, loan, payment


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 150
    generator = random.Random(20261215)
    sets = [figures(generator) for _ in range(count)]
    text = "".join("%r %r %r\n" % s for s in sets) + "-1\n"
    output = subprocess.run([program], input=text, capture_output=True,
                            text=True, check=True).stdout
    tables = output.split("Enter interest rate (in %, -ve to stop): ")[1:-1]
    if len(tables) != count:
        print("expected %d tables, got %d" % (count, len(tables)))
        return 1
    mismatches = 0
    for (rate, loan, payment), table in zip(sets, tables):
        actual = table.split("\n")[3:10]
        expected = rows(Fraction(rate), Fraction(loan), Fraction(payment))
        if actual != expected:
            mismatches += 1
            print("rate %r loan %r payment %r:" % (rate, loan, payment))
            for a, e in zip(actual, expected):
                if a != e:
                    print("  program:   %s\n  reference: %s" % (a, e))
    print("%d sets compared, %d differ" % (count, mismatches))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
