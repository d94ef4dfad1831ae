#!/usr/bin/env python3
"""Runs the program on repayment plans (a rise and extra payments) and
compares every CSV record with the independent exact model in
exact_reference.py: the plan's run, its level plan's savings, and the first
payment that clears the debt under a plan.

Usage: compare_plans_with_reference.py PROGRAM [SETS]

SETS is 250 by default; the environment variable STUDYLOAN_EXACT_SETS, where
set, takes precedence (continuous integration compares 1,000). SETS groups
of plans are drawn, each a rise and extra payments shared by four to eight
sets of figures (one program run reads a group's sets from standard input),
so about seven times SETS plans, each a payment, a rise and extras, are
compared on their seven rows. Then SETS / 5 groups of three pairs RATE
LOAN: the first payment that clears each row within 1, 10, 25 or 50 years
under a plan.
"""
import decimal
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_with_reference import everyday, show_difference  # noqa: E402
from exact_reference import (MAX_PAYMENT_YEARS, cents, dbl, ext, factor,  # noqa: E402
                             graduation_debt, plan_dues, plan_payment_to_clear,
                             plan_repayment, plan_savings, regular_payments, repayment,
                             run_of_dues)

PLAN_HEADER = ("rate,loan,payment,study_years,graduation_debt,payment_years,total_paid,"
               "debt_left,outcome,rise,extras,years_saved,interest_saved")
CLEARING_HEADER = ("rate,loan,clear_in_years,study_years,graduation_debt,payment,"
                   "payment_years,total_paid,rise,extras")
STUDY_YEARS = range(4, 11)
PAIRS_PER_PLAN = 3


def shortest(x):
    """A double in its shortest form that reads back, fixed or with an
    exponent, whichever is shorter (fixed on a tie): 1e+06, 1200, 2.5."""
    sign, digits, exponent = decimal.Decimal(repr(x)).normalize().as_tuple()
    digits = "".join(map(str, digits))
    if digits == "0":
        return "-0" if sign else "0"
    point = len(digits) + exponent  # digits before the decimal point
    if exponent >= 0:
        fixed = digits + "0" * exponent
    elif point > 0:
        fixed = digits[:point] + "." + digits[point:]
    else:
        fixed = "0." + "0" * -point + digits
    power = point - 1
    scientific = "%s%se%s%02d" % (digits[0], "." + digits[1:] if digits[1:] else "",
                                  "-" if power < 0 else "+", abs(power))
    return ("-" if sign else "") + (fixed if len(fixed) <= len(scientific) else scientific)


def rise_argument(generator, rise):
    """A rise in hundredths of a percent as a user types it: 3, 2.5, 2.25,
    now and then with both decimals written (2.50)."""
    whole, hundredths = divmod(rise, 100)
    if generator.random() < 0.1:
        return "%d.%02d" % (whole, hundredths)
    return "%d" % whole if hundredths == 0 else ("%d.%02d" % (whole, hundredths)).rstrip("0")


def plan_arguments(generator, rise, extras):
    arguments = ["--rise", rise_argument(generator, rise)]
    for year in generator.sample(sorted(extras), len(extras)):  # in any order
        arguments += ["--extra", "%d=%r" % (year, extras[year])]
    return arguments


def plan_fields(rise, extras):
    """The CSV's rise and extras fields."""
    return [shortest(rise / 100),
            ";".join("%d:%s" % (year, shortest(extras[year])) for year in sorted(extras))]


def exact(x):
    return Fraction(x)


# Kinds of plans: each draws a rise in hundredths of a percent, extra
# payments {year: amount} and the sets of figures that share them.

def random_rise(generator):
    return generator.choice([0, generator.randint(1, 2000), 100 * generator.randint(0, 20),
                             50 * generator.randint(0, 40), generator.randint(1, 20)])


def random_extras(generator, most, amount):
    years = generator.sample(range(1, MAX_PAYMENT_YEARS + 1), generator.randint(0, most))
    return {year: amount() for year in years}


def not_level(generator, rise, extras):
    """A plan with a rise or an extra payment (which may be of 0)."""
    if rise == 0 and not extras:
        amount = generator.choice([0.0, float(generator.randint(1, 999))])
        extras[generator.randint(1, 10)] = amount
    return rise, extras


def everyday_plans(generator):
    """Everyday figures under an everyday rise and a few extras."""
    amount = lambda: generator.choice([float(generator.randint(0, 5000)),  # noqa: E731
                                       generator.randint(0, 500000) / 100])
    rise, extras = not_level(generator, random_rise(generator),
                             random_extras(generator, 5, amount))
    return rise, extras, [everyday(generator) for _ in range(8)]


def tie_rises():
    """(rise, step, first) where every first payment of first + j * step
    cents makes the second year's cents end in exactly half a cent."""
    ties = []
    for rise in range(1, 2001):
        growth = 10000 + rise
        common = math.gcd(growth, 10000)
        if 5000 % common == 0:
            step = 10000 // common
            first = 5000 // common * pow(growth // common, -1, step) % step
            ties.append((rise, step, first))
    return ties


TIE_RISES = tie_rises()


def tied_cents(generator):
    """Rises whose cents end in exactly half a cent, and first payments
    that are exactly or nearly halves of a cent."""
    rise, step, first = generator.choice(TIE_RISES)
    sets = []
    for _ in range(8):
        rate = generator.choice([0, generator.randint(0, 2000) / 100])
        payment = generator.choice([
            (first + step * generator.randint(0, 10 ** 6 // step)) / 100,
            generator.randint(0, 10 ** 5) + generator.choice([1, 3, 5, 7]) / 8,  # x.125 ...
            (10 * generator.randint(0, 10 ** 6) + 5) / 1000,  # x.xx5, near a half
        ])
        if generator.random() < 0.1:
            payment = -payment
        loan = round(abs(payment) * generator.uniform(0.3, 3), generator.choice([0, 2]))
        sets.append((rate, loan, payment))
    amount = lambda: (first + step * generator.randint(0, 1000)) / 100  # noqa: E731
    return rise, random_extras(generator, 3, amount), sets


def settled_remainders(generator):
    """An extra payment that leaves, for one row, a remainder of about
    half a cent or less, or nothing, after its year's payment."""
    rate = generator.choice([0, 0, generator.randint(0, 20), generator.randint(0, 2000) / 100])
    loan = generator.randint(100, 10 ** 6) / 100
    years = generator.choice(STUDY_YEARS)
    debt0 = graduation_debt(exact(rate), exact(loan), years)
    payment = round(float(debt0) * generator.uniform(0.02, 0.3), 2)
    rise = generator.choice([0, random_rise(generator)])
    dues = plan_dues(exact(payment), rise, {})
    growth = factor(exact(rate))
    debt = debt0
    extras = {}
    # The year of the extra: one whose debt after interest is more than its
    # regular payment, as far as the regular payments reach.
    candidates = []
    for year in range(1, MAX_PAYMENT_YEARS + 1):
        debt = dbl(ext(growth * debt))
        if debt <= dues[year - 1]:
            break
        candidates.append((year, debt))
        debt = dbl(ext(debt - dues[year - 1]))
    if candidates:
        year, debt = generator.choice(candidates[:10])
        left = generator.choice(["0", "0.001", "0.004", "0.0049", "0.005", "0.0051", "0.01"])
        extra = float(debt - dues[year - 1] - Fraction(left))
        if extra >= 0:
            extras[year] = extra
    rise, extras = not_level(generator, rise, extras)
    sets = [(rate, loan, payment), (rate, loan, round(payment + 0.01, 2)),
            (rate, loan, round(payment * 2, 2)), (rate, loan, payment / 3)]
    return rise, extras, sets


def large_extras(generator):
    """Extras larger than the whole debt, and extras in years after the
    debt is repaid."""
    extras = {}
    for year in generator.sample(range(1, 6), generator.randint(0, 2)):
        extras[year] = generator.choice([float(generator.randint(10 ** 4, 10 ** 7)), 1e9,
                                         generator.randint(0, 10 ** 8) / 100])
    for year in generator.sample(range(10, MAX_PAYMENT_YEARS + 1), generator.randint(1, 8)):
        extras[year] = generator.randint(0, 10 ** 7) / 100
    sets = []
    for _ in range(8):
        rate, loan, _ = everyday(generator)
        payment = round(abs(loan) * generator.uniform(1, 10), generator.choice([0, 2]))
        sets.append((rate, loan, payment))
    return random_rise(generator), extras, sets


def many_extras(generator):
    """Up to 50 extras, on payments that alone do not repay the debt
    quickly, so that most of them are made."""
    scale = generator.choice([10, 100, 1000])
    extras = {year: generator.choice([float(generator.randint(0, scale)),
                                      generator.randint(0, 100 * scale) / 100])
              for year in generator.sample(range(1, MAX_PAYMENT_YEARS + 1),
                                           generator.randint(20, MAX_PAYMENT_YEARS))}
    sets = []
    for _ in range(8):
        rate = generator.choice([0, generator.randint(0, 10), generator.randint(0, 1000) / 100])
        loan = generator.randint(100, 10 ** 6) / 100
        payment = round(loan * generator.uniform(0, 0.8), 2)
        sets.append((rate, loan, payment))
    return generator.choice([0, generator.randint(0, 300)]), extras, sets


def uncountable_cents(generator):
    """First payments near 2^53 cents, where a payment is not counted in
    cents (no rise at all) or stops rising once its cents would reach
    2^53."""
    sets = []
    for _ in range(8):
        rate = generator.choice([0, generator.randint(0, 20), generator.randint(0, 2000) / 100])
        payment = generator.choice([(2 ** 53 + generator.randint(-3, 3)) / 100,
                                    2 ** 53 / 100 * generator.uniform(0.7, 1.1)])
        loan = round(payment * generator.uniform(0.05, 0.5), generator.choice([0, 2]))
        sets.append((rate, loan, payment))
    return generator.randint(1, 2000), random_extras(generator, 3, lambda: 1e13), sets


KINDS = [everyday_plans, tied_cents, settled_remainders, large_extras, many_extras,
         uncountable_cents]


def expected_records(rise, extras, rate, loan, payment):
    """The seven CSV records of a set under a plan, from study_years on."""
    rate, loan, payment = exact(rate), exact(loan), exact(payment)
    dues = plan_dues(payment, rise, {year: exact(amount) for year, amount in extras.items()})
    records = []
    for years in STUDY_YEARS:
        debt = graduation_debt(rate, loan, years)
        run = run_of_dues(rate, debt, dues)
        saved = ["", ""]
        if run[2] == "repaid":
            saved_years, saved_amount = plan_savings(run, repayment(rate, debt, payment))
            if saved_amount is not None:
                # A saving of less than half a cent either way is no
                # saving: written 0.00, never with a minus sign.
                shown = cents(saved_amount)
                saved = [str(saved_years), "0.00" if shown == "-0.00" else shown]
        records.append([str(years), cents(debt), str(run[0]), cents(run[1]), cents(run[3]),
                        run[2]] + plan_fields(rise, extras) + saved)
    return records


def compare_group(program, generator, rise, extras, sets):
    """Runs one group's sets under its plan; returns the number of sets
    whose records differ."""
    text = "".join("%r %r %r\n" % s for s in sets) + "-1\n"
    output = subprocess.run([program, "--csv"] + plan_arguments(generator, rise, extras),
                            input=text, capture_output=True, text=True, check=True).stdout
    lines = output.splitlines()
    if not lines or lines[0] != PLAN_HEADER or len(lines) != 1 + 7 * len(sets):
        print("rise %d extras %r: unexpected output:\n%s" % (rise, extras, output[:2000]))
        return len(sets)
    mismatches = 0
    for number, figures in enumerate(sets):
        actual = [line.split(",")[3:] for line in lines[1 + 7 * number:8 + 7 * number]]
        expected = expected_records(rise, extras, *figures)
        if actual != expected:
            mismatches += 1
            show_difference("rise %d extras %r rate %r loan %r payment %r:"
                            % ((rise, extras) + figures), actual, expected)
    return mismatches


def compare_clearing(program, generator, groups):
    """The first payment that clears each row under a plan, from the
    program's CSV, against the exact search: `groups` plans, each with a
    few pairs RATE LOAN; returns the number of pairs that differ."""
    mismatches = compared = 0
    for index, years in enumerate([1, 10, 25, 50]):
        for _ in range(groups // 4 + (index < groups % 4)):
            rise = random_rise(generator)
            amount = lambda: generator.choice([float(generator.randint(0, 3000)),  # noqa: E731
                                               generator.randint(0, 10 ** 7) / 100])
            rise, extras = not_level(generator, rise, random_extras(generator, 6, amount))
            pairs = [everyday(generator)[:2] for _ in range(PAIRS_PER_PLAN)]
            text = "".join("%r %r\n" % p for p in pairs) + "-1\n"
            command = [program, "--csv", "--clear-in", str(years)]
            output = subprocess.run(command + plan_arguments(generator, rise, extras),
                                    input=text, capture_output=True, text=True,
                                    check=True).stdout
            lines = output.splitlines()
            if not lines or lines[0] != CLEARING_HEADER or len(lines) != 1 + 7 * len(pairs):
                print("clear in %d, rise %d extras %r: unexpected output:\n%s"
                      % (years, rise, extras, output[:2000]))
                mismatches += len(pairs)
                continue
            exact_extras = {year: exact(a) for year, a in extras.items()}
            for number, (rate, loan) in enumerate(pairs):
                actual = [line.split(",")[3:] for line in lines[1 + 7 * number:8 + 7 * number]]
                expected = []
                for study in STUDY_YEARS:
                    debt = graduation_debt(exact(rate), exact(loan), study)
                    k = plan_payment_to_clear(exact(rate), debt, years, rise, exact_extras)
                    run = plan_repayment(exact(rate), debt, dbl(Fraction(k, 100)), rise,
                                         exact_extras)
                    expected.append([str(study), cents(debt), "%d.%02d" % divmod(k, 100),
                                     str(run[0]), cents(run[1])] + plan_fields(rise, extras))
                if actual != expected:
                    mismatches += 1
                    show_difference("clear in %d years, rise %d extras %r rate %r loan %r:"
                                    % (years, rise, extras, rate, loan), actual, expected)
                compared += 1
    print("%d pairs' first payments compared under plans, %d differ" % (compared, mismatches))
    return mismatches


def check_model():
    """The exact model against plans worked out by hand."""
    f = lambda x: Fraction(float(x))  # noqa: E731
    run = plan_repayment(f(10), f(1000), f(300), 0, {1: f(200)})
    level = repayment(f(10), f(1000), f(300))
    assert (run[0], cents(run[1]), level[0], cents(level[1])) == (4, "1205.60", 5, "1278.98")
    saved_years, saved = plan_savings(run, level)
    assert (saved_years, cents(saved)) == (1, "73.38")
    assert [cents(p) for p in regular_payments(f(300), 1000)[:4]] == \
        ["300.00", "330.00", "363.00", "399.30"]
    run = plan_repayment(f(10), f(1000), f(300), 1000, {})
    assert (run[0], cents(run[1])) == (4, "1259.20")
    assert [cents(p) for p in regular_payments(f(0.1), 500)[:4]] == \
        ["0.10", "0.11", "0.12", "0.13"]
    assert plan_payment_to_clear(f(0), f(1000), 2, 1000, {}) == 47619
    assert shortest(1e6) == "1e+06" and shortest(1200.0) == "1200" and shortest(2.5) == "2.5"
    assert shortest(1e-4) == "1e-04" and shortest(10000.0) == "10000" and shortest(-0.0) == "-0"


def main():
    check_model()
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 250
    count = int(os.environ.get("STUDYLOAN_EXACT_SETS", count))
    generator = random.Random(20261218)
    mismatches = compared = groups = 0
    for number in range(count):
        rise, extras, sets = KINDS[number % len(KINDS)](generator)
        mismatches += compare_group(program, generator, rise, extras, sets)
        compared += len(sets)
        groups += 1
    print("%d plans compared (%d groups of a rise and extras), %d differ"
          % (compared, groups, mismatches))
    return 1 if compare_clearing(program, generator, count // 5) or mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
