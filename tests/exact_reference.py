#!/usr/bin/env python3
"""An independent, exact model of the loan table, used to derive expected rows.

Every quantity is an exact rational. Each assignment is computed exactly from
the stored doubles, rounded to nearest-even at a 64-bit significand for every
operation, and rounded once more to a double (53 bits) when stored. A
remainder below half a cent left after a payment is paid in the same year.
Repayment plans (a payment rising in whole cents, extra payments in chosen
years) run the same years with each year's due in place of the payment.
Nothing here shares code with the C++ program.

Usage: exact_reference.py RATE LOAN PAYMENT   prints the seven table rows
       exact_reference.py --clear-in YEARS RATE LOAN
                                            prints, for each row, the
                                            smallest payment in whole cents
                                            that repays it within YEARS
"""
from fractions import Fraction
import math
import sys

MAX_PAYMENT_YEARS = 50


def round_to_bits(x, bits):
    """x rounded to nearest, ties to even, at `bits` significant bits
    (unbounded exponent; the amounts tested stay in the normal range)."""
    n, d = x.numerator, x.denominator
    if n == 0:
        return Fraction(0)
    sign = -1 if n < 0 else 1
    n = abs(n)
    if d & (d - 1) == 0 and n.bit_length() <= bits:
        return x  # a binary fraction that fits already (most sums do)
    # e with 2^e <= n/d < 2^(e+1).
    e = n.bit_length() - d.bit_length()
    if (n << max(-e, 0)) < (d << max(e, 0)):
        e -= 1
    shift = bits - 1 - e
    if shift >= 0:
        q, r = divmod(n << shift, d)
        half = d
    else:
        q, r = divmod(n, d << -shift)
        half = d << -shift
    if 2 * r > half or (2 * r == half and q % 2 == 1):
        q += 1
    if shift >= 0:
        return Fraction(sign * q, 1 << shift)
    return Fraction(sign * (q << -shift))


def ext(x):
    return round_to_bits(x, 64)


def dbl(x):
    return round_to_bits(x, 53)


HUNDREDTH = Fraction(0.01)  # the double nearest 0.01, exactly
# A remainder below this (the double nearest half a cent) after a payment is
# paid in the same year.
HALF_CENT = Fraction(0.005)


def factor(rate):
    return ext(1 + ext(rate * HUNDREDTH))


def graduation_debt(rate, loan, years):
    growth = factor(rate)
    debt = Fraction(0)
    for _ in range(years):
        debt = dbl(ext(ext(debt + loan) * growth))
    return debt


def repayment(rate, debt0, payment):
    years, total, outcome, _ = run_of_dues(rate, debt0, [payment] * MAX_PAYMENT_YEARS)
    return years, total, outcome


def run_of_dues(rate, debt0, dues):
    """Years, total paid, outcome and the debt left when each repayment
    year k asks for dues[k - 1]; fewer dues than 50 years stop the run
    early (then only "repaid" means anything)."""
    growth = factor(rate)
    debt, total, years = debt0, Fraction(0), 0
    while debt != 0 and years < len(dues):
        due = dues[years]
        debt = dbl(ext(growth * debt))
        if debt > due:
            total = dbl(ext(total + due))
            debt = dbl(ext(debt - due))
            if due > 0 and debt < HALF_CENT:
                total = dbl(ext(total + debt))
                debt = Fraction(0)
        else:
            total = dbl(ext(total + debt))
            debt = Fraction(0)
        years += 1
    if debt == 0:
        return years, total, "repaid", debt
    return years, total, "growing" if debt >= debt0 else "aborted", debt


# Repayment plans: a first payment that rises by `rise` hundredths of a
# percent a year, counted in whole cents, and extra payments in chosen
# repayment years ({year: amount}, year 1 the first after graduation).

LARGEST_CENTS = 1 << 53  # whole cents from here on are not counted


def regular_payments(payment, rise, count=MAX_PAYMENT_YEARS):
    """The regular payments of the first `count` repayment years under a
    rise."""
    if rise == 0:
        return [payment] * count
    q = payment * 100
    cents_, r = divmod(abs(q.numerator), q.denominator)
    if 2 * r >= q.denominator:  # halves away from zero
        cents_ += 1
    if cents_ >= LARGEST_CENTS:
        return [payment] * count
    sign = -1 if payment < 0 else 1
    out = [payment]
    for _ in range(count - 1):
        risen, r = divmod(cents_ * (10000 + rise), 10000)
        if 2 * r >= 10000:  # halves up
            risen += 1
        if risen < LARGEST_CENTS:
            cents_ = risen
        out.append(sign * dbl(Fraction(cents_, 100)))
    return out


def plan_dues(payment, rise, extras, count=MAX_PAYMENT_YEARS):
    """What each of the first `count` repayment years asks for: its regular
    payment, plus its extra payment where one is given, summed as the model
    adds amounts."""
    return [dbl(ext(regular + extras[year])) if year in extras else regular
            for year, regular in enumerate(regular_payments(payment, rise, count), 1)]


def plan_repayment(rate, debt0, payment, rise, extras):
    """Years, total paid, outcome and debt left under a plan."""
    return run_of_dues(rate, debt0, plan_dues(payment, rise, extras))


def plan_savings(plan_run, level_run):
    """Years and amount a plan saves against its level plan: (None, None)
    unless both repay the debt."""
    if plan_run[2] != "repaid" or level_run[2] != "repaid":
        return None, None
    return level_run[0] - plan_run[0], dbl(ext(level_run[1] - plan_run[1]))


def plan_payment_to_clear(rate, debt, years, rise, extras):
    """The smallest whole number of cents k >= 0 whose first payment (the
    double nearest k / 100) repays `debt` within `years` years under the
    plan's rise and extras. Only the first `years` years are run. The
    search starts from the payment that would repay the debt without any
    rounding (in floating point: only a guess), widens in doubling steps
    until it brackets the answer, then halves the bracket."""
    def clear(k):
        dues = plan_dues(dbl(Fraction(k, 100)), rise, extras, years)
        return run_of_dues(rate, debt, dues)[2] == "repaid"

    if clear(0):
        return 0
    g, r = float(factor(rate)), 1 + rise / 10000
    owed = float(debt) * g ** years - sum(float(amount) * g ** (years - year)
                                          for year, amount in extras.items() if year <= years)
    weight = sum(r ** (year - 1) * g ** (years - year) for year in range(1, years + 1))
    guess = max(1, int(100 * owed / weight)) if math.isfinite(owed / weight) else 1
    step = 1
    if clear(guess):  # low does not clear, high does
        low, high = max(guess - step, 0), guess
        while low > 0 and clear(low):
            step *= 2
            low, high = max(low - step, 0), low
    else:
        low, high = guess, guess + step
        while not clear(high):
            step *= 2
            low, high = high, high + step
    while high - low > 1:
        middle = (low + high) // 2
        if clear(middle):
            high = middle
        else:
            low = middle
    return high


def clears(rate, debt, payment, years):
    n, _, outcome = repayment(rate, debt, payment)
    return outcome == "repaid" and n <= years


def payment_to_clear(rate, debt, years):
    """The smallest whole number of cents k whose payment (the double nearest
    k / 100) repays `debt` within `years` years: from the exact annuity's
    payment, cent by cent down while the one below still clears, or up until
    one clears."""
    if debt <= 0:
        return 0
    g = factor(rate)
    exact = debt / years if g == 1 else debt * g**years * (g - 1) / (g**years - 1)
    k = max(exact.numerator * 100 // exact.denominator, 1)
    payment = lambda k: dbl(Fraction(k, 100))  # noqa: E731
    if clears(rate, debt, payment(k), years):
        while k > 1 and clears(rate, debt, payment(k - 1), years):
            k -= 1
    else:
        while not clears(rate, debt, payment(k), years):
            k += 1
    return k


def cents(x):
    """Fixed two decimals, exact value rounded half to even."""
    q = x * 100
    n, r = divmod(q.numerator, q.denominator)
    if 2 * r > q.denominator or (2 * r == q.denominator and n % 2 == 1):
        n += 1
    sign = "-" if n < 0 or (n == 0 and x < 0) else ""
    n = abs(n)
    return "%s%d.%02d" % (sign, n // 100, n % 100)


def rows(rate, loan, payment):
    out = []
    for years in range(4, 11):
        g = graduation_debt(rate, loan, years)
        n, total, outcome = repayment(rate, g, payment)
        row = "%6d%20s" % (years, cents(g))
        if outcome == "repaid":
            row += "%15d%16s" % (n, cents(total))
        elif outcome == "growing":
            row += "       The debt keeps on growing."
        else:
            row += "       Calcs aborted at %d years" % MAX_PAYMENT_YEARS
        out.append(row)
    return out


def clearing_rows(years_to_clear, rate, loan):
    """Study years, graduation debt, payment, payment years, total paid."""
    out = []
    for years in range(4, 11):
        g = graduation_debt(rate, loan, years)
        k = payment_to_clear(rate, g, years_to_clear)
        n, total, _ = repayment(rate, g, dbl(Fraction(k, 100)))
        out.append((years, cents(g), "%d.%02d" % (k // 100, k % 100), n, cents(total)))
    return out


if __name__ == "__main__" and len(sys.argv) == 5 and sys.argv[1] == "--clear-in":
    for row in clearing_rows(int(sys.argv[2]), Fraction(float(sys.argv[3])),
                             Fraction(float(sys.argv[4]))):
        print("%d %s %s %d %s" % row)
    sys.exit(0)

if __name__ == "__main__":
    try:
        if len(sys.argv) != 4:
            raise ValueError("three figures are needed")
        rate, loan, payment = (Fraction(float(a)) for a in sys.argv[1:4])
    except (ValueError, OverflowError) as error:
        print("exact_reference.py: %s\nusage: exact_reference.py RATE LOAN PAYMENT"
              % error, file=sys.stderr)
        sys.exit(2)
    print("\n".join(rows(rate, loan, payment)))
