#!/usr/bin/env python3
"""An independent, exact model of the loan table, used to derive expected rows.

Every quantity is an exact rational. Each assignment is computed exactly from
the stored doubles, rounded to nearest-even at a 64-bit significand for every
operation, and rounded once more to a double (53 bits) when stored. A
remainder below half a cent left after a payment is paid in the same year.
Nothing here shares code with the C++ program.

Usage: exact_reference.py RATE LOAN PAYMENT   prints the seven table rows
       exact_reference.py --clear-in YEARS RATE LOAN
                                            prints, for each row, the
                                            smallest payment in whole cents
                                            that repays it within YEARS
"""
from fractions import Fraction
import sys

MAX_PAYMENT_YEARS = 50


def round_to_bits(x, bits):
    """x rounded to nearest, ties to even, at `bits` significant bits
    (unbounded exponent; the amounts tested stay in the normal range)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    n, d = abs(x.numerator), x.denominator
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
    growth = factor(rate)
    debt, total, years = debt0, Fraction(0), 0
    while debt != 0 and years < MAX_PAYMENT_YEARS:
        debt = dbl(ext(growth * debt))
        if debt > payment:
            total = dbl(ext(total + payment))
            debt = dbl(ext(debt - payment))
            if payment > 0 and debt < HALF_CENT:
                total = dbl(ext(total + debt))
                debt = Fraction(0)
        else:
            total = dbl(ext(total + debt))
            debt = Fraction(0)
        years += 1
    if debt == 0:
        return years, total, "repaid"
    return years, total, "growing" if debt >= debt0 else "aborted"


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
