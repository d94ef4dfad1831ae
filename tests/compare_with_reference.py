#!/usr/bin/env python3
"""Runs the program on sets of figures and compares every table row with the
independent exact model in exact_reference.py: everyday figures, and the
kinds where the rounding rule shows in the cents or the years.

Usage: compare_with_reference.py PROGRAM [SETS]

SETS is 250 by default; the environment variable STUDYLOAN_EXACT_SETS, where
set, takes precedence (continuous integration compares 1,000). Then, on
three tenths as many pairs RATE LOAN (300 in continuous integration), the
payments of `studyloan --csv --clear-in YEARS` against the same search in
exact arithmetic, for YEARS of 1, 5, 10, 25 and 50.
"""
import os
import random
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exact_reference import clearing_rows, rows  # noqa: E402


def everyday(generator):
    """Rates, loans and payments as people type them: whole numbers and
    amounts with cents, now and then negative."""
    rate = generator.choice([generator.randint(0, 20), generator.randint(0, 2000) / 100])
    loan = generator.choice([generator.randint(1, 20000), generator.randint(-100000, 1000000) / 100])
    payment = generator.choice([generator.randint(1, 30000), generator.randint(-1000, 2000000) / 100])
    return rate, loan, payment


def tie_bases():
    """(rate, study years, base) where a whole loan that is an odd multiple
    of base makes the true graduation debt end in exactly half a cent: with
    g = 1 + rate / 100, 100 L (g + g^2 + ... + g^n) = a L / b in lowest terms
    is an odd number of halves when L is an odd multiple of b / 2."""
    bases = []
    for tenths in range(1, 301):
        growth = 1 + Fraction(tenths, 1000)
        total = Fraction(0)
        for years in range(1, 11):
            total += growth ** years
            denominator = (100 * total).denominator
            if years >= 4 and denominator % 2 == 0 and denominator // 2 <= 10 ** 6:
                bases.append((tenths / 10, denominator // 2))
    return bases


TIE_BASES = tie_bases()


def decimal_ties(generator):
    """Whole-number loans at rates with one decimal whose true graduation
    debt ends in exactly half a cent, where every rounding of the rule shows
    in the cents."""
    rate, base = generator.choice(TIE_BASES)
    loan = base * (2 * generator.randint(0, max(0, 10 ** 7 // base - 1) // 2) + 1)
    payment = generator.choice([loan, generator.randint(1, 10 ** 6)])
    return rate, loan, payment


def large(generator):
    """Amounts of billions and more, where a cent is near the last bits."""
    rate = generator.choice([generator.randint(0, 20), generator.randint(0, 200) / 10])
    loan = generator.randint(1, 10 ** 13) / 100
    payment = generator.choice([loan, generator.randint(1, 10 ** 14) / 100])
    return rate, loan, payment


def interest_free(generator):
    """No interest, amounts in cents, payments that clear the debt exactly:
    binary fractions leave remainders that must not count as a year."""
    loan = generator.randint(1, 10 ** 7) / 100
    payment = generator.choice([loan, loan * generator.randint(1, 10) / generator.randint(1, 10),
                                generator.randint(1, 10 ** 7) / 100])
    return 0, loan, round(payment, 2)


def figures(generator):
    kind = generator.choice([everyday, decimal_ties, large, interest_free])
    return kind(generator)


def show_difference(title, actual, expected):
    """Prints the rows where the program and the exact model differ."""
    print(title)
    for a, e in zip(actual, expected):
        if a != e:
            print("  program:   %s\n  reference: %s" % (a, e))


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 250
    count = int(os.environ.get("STUDYLOAN_EXACT_SETS", count))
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
            show_difference("rate %r loan %r payment %r:" % (rate, loan, payment),
                            actual, expected)
    print("%d sets compared, %d differ" % (count, mismatches))
    return 1 if mismatches or compare_clearing(program, generator, count * 3 // 10) else 0


def compare_clearing(program, generator, count):
    """The payment that clears each row, from the program's CSV, against the
    exact search; returns the number of pairs that differ."""
    mismatches = 0
    for index, years in enumerate([1, 5, 10, 25, 50]):
        pairs = [figures(generator)[:2] for _ in range(count // 5 + (index < count % 5))]
        text = "".join("%r %r\n" % p for p in pairs) + "-1\n"
        output = subprocess.run([program, "--csv", "--clear-in", str(years)], input=text,
                                capture_output=True, text=True, check=True).stdout
        records = output.splitlines()[1:]
        for number, (rate, loan) in enumerate(pairs):
            actual = [r.split(",")[3:] for r in records[7 * number:7 * number + 7]]
            expected = [[str(n), debt, payment, str(payment_years), total]
                        for n, debt, payment, payment_years, total
                        in clearing_rows(years, Fraction(rate), Fraction(loan))]
            if actual != expected:
                mismatches += 1
                show_difference("clear in %d years, rate %r loan %r:" % (years, rate, loan),
                                actual, expected)
        print("clear in %d years: %d pairs compared" % (years, len(pairs)))
    print("%d pairs' payments compared, %d differ" % (count, mismatches))
    return mismatches


if __name__ == "__main__":
    sys.exit(main())
