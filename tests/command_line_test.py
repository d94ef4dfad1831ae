#!/usr/bin/env python3
"""The command line end to end: CSV read back by Python's csv module and
compared with the dialogue's table, the schedule against its row, and the
line ends on a terminal under a pseudo-terminal.

Usage: command_line_test.py PROGRAM

The environment variable STUDYLOAN_COMMAND_LINE_SETS sets how many generated
sets of figures the CSV batch is compared on (60 by default; continuous
integration takes 300) and, a fifteenth of it, how many sets' schedules are
compared with their rows.
"""
import csv
import io
import os
import pty
import random
import re
import select
import subprocess
import sys
import unittest

PROGRAM = None
SETS = int(os.environ.get("STUDYLOAN_COMMAND_LINE_SETS", "60"))
RATE_PROMPT = b"Enter interest rate (in %, -ve to stop): "
CSV_HEADER = ["rate", "loan", "payment", "study_years", "graduation_debt",
              "payment_years", "total_paid", "debt_left", "outcome"]
CLEARING_HEADER = ["rate", "loan", "clear_in_years", "study_years", "graduation_debt",
                   "payment", "payment_years", "total_paid"]
ROW = re.compile(r"^ *(\d+) +(\S+)(?: +(\d+) +(\S+)|       (.*))$")


def run(arguments, text=""):
    return subprocess.run([PROGRAM] + arguments, input=text.encode(),
                          capture_output=True, check=False)


def generated_sets(count, seed):
    """Everyday figures, with now and then a zero rate, whole amounts,
    negative amounts and amounts in the billions."""
    rng = random.Random(seed)
    sets = []
    for i in range(count):
        rate = 0 if i % 9 == 0 else round(rng.uniform(0, 15), rng.choice([0, 2]))
        scale = 1e9 if i % 13 == 0 else 30000
        loan = round(rng.uniform(100, scale), rng.choice([0, 2]))
        payment = loan if i % 7 == 0 else round(rng.uniform(100, scale), 2)
        if i % 11 == 0:
            payment = -payment
        sets.append((repr(rate), repr(loan), repr(payment)))
    return sets


def table_rows(output):
    """The dialogue's rows as (study years, debt, years, total, verdict)."""
    rows = []
    for line in output.decode().splitlines():
        match = ROW.match(line)
        if match:
            rows.append(match.groups())
    return rows


class CommandLine(unittest.TestCase):
    def test_csv_batch_is_the_dialogues_table(self):
        sets = generated_sets(SETS, 15)
        text = "".join(" ".join(s) + "\n" for s in sets) + "-1\n"
        batch = run(["--csv"], text)
        dialogue = run([], text)
        self.assertEqual((batch.returncode, batch.stderr), (0, b""))
        records = list(csv.reader(io.StringIO(batch.stdout.decode())))
        self.assertEqual(records[0], CSV_HEADER)
        rows = table_rows(dialogue.stdout)
        self.assertEqual(len(records) - 1, 7 * len(sets))
        self.assertEqual(len(rows), 7 * len(sets))
        verdicts = {"The debt keeps on growing.": "growing",
                    "Calcs aborted at 50 years": "aborted"}
        for index, (record, row) in enumerate(zip(records[1:], rows)):
            figures = sets[index // 7]
            years, debt, payment_years, total, verdict = row
            self.assertEqual([float(x) for x in record[:3]],
                             [float(x) for x in figures])
            self.assertEqual(record[3:5], [years, debt])
            if verdict is None:
                self.assertEqual(record[5:7], [payment_years, total])
                self.assertEqual(record[7:], ["0.00", "repaid"])
            else:
                self.assertEqual(record[8], verdicts[verdict])
                self.assertEqual(record[5], "50")

    def test_csv_batch_stops_as_the_dialogue_does(self):
        header = ",".join(CSV_HEADER) + "\n"
        cases = [
            ("", header, "", 0),
            ("10 10 20\n-1 5 5\n", None, "", 0),
            ("10 10 20 abc", None, 'studyloan: not a number: "abc"\n', 1),
            ("10 10 20 5 5",
             None, "studyloan: input ended before the loan and payment amounts\n", 1),
        ]
        for text, output, errors, status in cases:
            result = run(["--csv"], text)
            with self.subTest(text=text):
                self.assertEqual(result.returncode, status)
                self.assertEqual(result.stderr.decode(), errors)
                lines = result.stdout.decode().splitlines(keepends=True)
                if output is not None:
                    self.assertEqual(result.stdout.decode(), output)
                else:
                    # The table of the first set was written in full.
                    self.assertEqual(lines[0], header)
                    self.assertEqual(len(lines), 8)
                    self.assertEqual(lines[7], "10,10,20,10,175.31,22,439.03,0.00,repaid\n")

    def test_schedule_ends_where_its_row_ends(self):
        for rate, loan, payment in generated_sets(max(SETS // 15, 4), 16):
            rows = list(csv.DictReader(io.StringIO(
                run(["--csv", rate, loan, payment]).stdout.decode())))
            for row in rows:
                years = int(row["study_years"])
                with self.subTest(figures=(rate, loan, payment), years=years):
                    schedule = list(csv.DictReader(io.StringIO(run(
                        ["--csv", "--schedule", str(years), rate, loan, payment]
                    ).stdout.decode())))
                    study = [y for y in schedule if y["phase"] == "study"]
                    repayment = [y for y in schedule if y["phase"] == "repayment"]
                    self.assertEqual(len(study), years)
                    self.assertEqual(study[-1]["debt"], row["graduation_debt"])
                    self.assertEqual(len(repayment), int(row["payment_years"]))
                    if repayment:
                        self.assertEqual(repayment[-1]["debt"], row["debt_left"])
                    text = run(["--schedule", str(years), rate, loan, payment])
                    lines = text.stdout.decode().splitlines()
                    total = "Total borrowed "
                    closing = [line for line in lines if line.startswith(total)]
                    self.assertEqual(len(closing), 1)
                    self.assertIn(", paid %s" % row["total_paid"], closing[0])
                    if row["outcome"] != "repaid":
                        self.assertEqual(lines[-1], {
                            "growing": "The debt keeps on growing.",
                            "aborted": "Calcs aborted at 50 years"}[row["outcome"]])

    def test_usage_errors_write_nothing_and_point_to_the_help(self):
        # Each option that may not be repeated, given twice, and each that
        # needs the figures, given without them: status 2, one message and
        # the pointer to the help on standard error, nothing on standard
        # output, whatever the input holds.
        twice = 'option "%s" given more than once'
        needs = 'option "%s" needs the figures %s'
        cases = [
            (["--csv", "--csv", "10", "10", "20"], twice % "--csv"),
            (["--schedule", "4", "--schedule=5", "10", "10", "20"], twice % "--schedule"),
            (["--clear-in=5", "--clear-in", "5", "10", "10"], twice % "--clear-in"),
            (["--rise", "1", "--rise", "2", "10", "10", "20"], twice % "--rise"),
            (["--extra", "1=5", "--extra", "1=5", "10", "10", "20"],
             "an extra payment for year 1 given more than once"),
            (["--schedule", "4"], needs % ("--schedule", "RATE LOAN PAYMENT")),
            (["--csv", "--schedule", "4"], needs % ("--schedule", "RATE LOAN PAYMENT")),
            (["--clear-in", "5", "--schedule", "4"], needs % ("--schedule", "RATE LOAN")),
            (["--clear-in", "5"], needs % ("--clear-in", "RATE LOAN")),
            (["--extra", "1=5", "--rise", "1"], needs % ("--rise", "RATE LOAN PAYMENT")),
            (["--extra", "1=5"], needs % ("--extra", "RATE LOAN PAYMENT")),
        ]
        for arguments, message in cases:
            result = run(arguments, "10 10 20\n")
            with self.subTest(arguments=arguments):
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(),
                                 "studyloan: %s\nTry 'studyloan --help'.\n" % message)
        # Extra payments for other years, and the plan in a batch, are taken.
        for arguments, text in ((["--extra", "1=5", "--extra=2=5", "10", "10", "20"], ""),
                                (["--csv", "--rise", "1", "--extra", "1=5"], "10 10 20\n"),
                                (["--csv", "--clear-in", "5", "--extra", "1=5"], "10 10\n")):
            with self.subTest(arguments=arguments):
                result = run(arguments, text)
                self.assertEqual((result.returncode, result.stderr), (0, b""))


AMOUNTS_PROMPT = b"Enter loan and payment amounts: "


def on_terminal(input_text=None, typed=None, unreadable=False, arguments=()):
    """Runs the dialogue with standard output on a pseudo-terminal, and
    standard input on it too or on a pipe holding `input_text`. `typed` is
    what the user types: bytes typed once the rate prompt shows, or a list
    of (what the terminal shows last, bytes typed then). With `unreadable`,
    standard input is the terminal opened for writing only, which cannot be
    read. Returns what the terminal showed, the messages and the exit
    status."""
    master, slave = pty.openpty()
    if unreadable:
        stdin = os.open(os.ttyname(slave), os.O_WRONLY | os.O_NOCTTY)
    else:
        stdin = slave if input_text is None else subprocess.PIPE
    if isinstance(typed, bytes):
        typed = [(RATE_PROMPT, typed)]
    steps = list(typed or [])
    process = subprocess.Popen([PROGRAM, *arguments], stdin=stdin, stdout=slave,
                               stderr=subprocess.PIPE)
    os.close(slave)
    if unreadable:
        os.close(stdin)
    if input_text is not None:
        process.stdin.write(input_text.encode())
        process.stdin.close()
    shown = b""
    while steps and steps[0][0] == b"":  # typed before anything shows
        os.write(master, steps.pop(0)[1])
    while True:
        ready, _, _ = select.select([master], [], [], 5)
        if not ready:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the program ended and the terminal closed
            break
        if not chunk:
            break
        shown += chunk
        if steps and shown.endswith(steps[0][0]):
            os.write(master, steps.pop(0)[1])
    errors = process.stderr.read().decode()
    process.stderr.close()
    status = process.wait(5)
    os.close(master)
    return shown, errors, status


class Terminal(unittest.TestCase):
    def test_prompts_line_is_ended_where_nobody_typed_a_line_end(self):
        # Ctrl-D at the prompt: the shell's prompt comes on a line of its own.
        self.assertEqual(on_terminal(typed=b"\x04"), (RATE_PROMPT + b"\r\n", "", 0))
        # Input from elsewhere: neither the end nor a message follows the
        # prompt on its line.
        self.assertEqual(on_terminal(input_text=""), (RATE_PROMPT + b"\r\n", "", 0))
        self.assertEqual(on_terminal(input_text="abc"),
                         (RATE_PROMPT + b"\r\n", 'studyloan: not a number: "abc"\n', 1))
        # A terminal that cannot be read: nothing typed, the line is open.
        self.assertEqual(on_terminal(unreadable=True),
                         (RATE_PROMPT + b"\r\n", "studyloan: cannot read standard input\n", 1))
        # A word typed with its line end: the echo ended the line already.
        self.assertEqual(on_terminal(typed=b"abc\n"),
                         (RATE_PROMPT + b"abc\r\n", 'studyloan: not a number: "abc"\n', 1))
        # 10 Enter, 10 Enter, Ctrl-D: the user's line ends, and no other.
        self.assertEqual(
            on_terminal(typed=[(RATE_PROMPT, b"10\n"), (AMOUNTS_PROMPT, b"10\n\x04")]),
            (RATE_PROMPT + b"10\r\n" + AMOUNTS_PROMPT + b"10\r\n",
             "studyloan: input ended before the loan and payment amounts\n", 1))

    def test_a_word_ended_by_the_end_of_input_leaves_no_line_open(self):
        # A word sent by Ctrl-D instead of Enter, then Ctrl-D again: no line
        # end was typed, so the program ends the line itself.
        self.assertEqual(on_terminal(typed=b"abc\x04\x04"),
                         (RATE_PROMPT + b"abc\r\n", 'studyloan: not a number: "abc"\n', 1))
        self.assertEqual(on_terminal(typed=b"-1\x04\x04"), (RATE_PROMPT + b"-1\r\n", "", 0))

    def test_words_typed_ahead_leave_the_prompts_line_open(self):
        # "5 abc" Enter: the amounts prompt comes after the echo, and the
        # message after it must start a line of its own.
        self.assertEqual(on_terminal(typed=b"5 abc\n"),
                         (RATE_PROMPT + b"5 abc\r\n" + AMOUNTS_PROMPT + b"\r\n",
                          'studyloan: not a number: "abc"\n', 1))
        # A negative rate typed ahead, or piped: the end of the dialogue ends
        # the last prompt's line, for the shell's prompt.
        for shown, errors, status in (on_terminal(typed=b"5 100 50 -1\n"),
                                      on_terminal(input_text="5 100 50\n-1\n")):
            self.assertEqual((errors, status), ("", 0))
            self.assertEqual(shown.count(RATE_PROMPT), 2)
            self.assertTrue(shown.endswith(b"\r\n\r\n" + RATE_PROMPT + b"\r\n"), shown[-80:])

    def test_csv_batch_says_at_a_terminal_that_it_reads_to_the_end(self):
        header = ",".join(CSV_HEADER).encode() + b"\r\n"
        shown, errors, status = on_terminal(typed=[(b"", b"\x04")], arguments=["--csv"])
        self.assertEqual((shown, status), (header, 0))
        self.assertEqual(errors, "studyloan: reading sets of RATE LOAN PAYMENT "
                                 "until the end of input (Ctrl-D)\n")
        # Not where the figures come from elsewhere.
        self.assertEqual(on_terminal(input_text="", arguments=["--csv"]), (header, "", 0))
        # With --clear-in it reads pairs.
        shown, errors, status = on_terminal(typed=[(b"", b"\x04")],
                                            arguments=["--csv", "--clear-in", "10"])
        self.assertEqual((shown, status), (",".join(CLEARING_HEADER).encode() + b"\r\n", 0))
        self.assertEqual(errors, "studyloan: reading pairs of RATE LOAN "
                                 "until the end of input (Ctrl-D)\n")

    def test_pipes_are_unchanged(self):
        result = run([], "")
        self.assertEqual(result.stdout, RATE_PROMPT)
        result = run([], "abc")
        self.assertEqual(result.stdout, RATE_PROMPT)
        result = run([], "5 abc\n")
        self.assertEqual(result.stdout, RATE_PROMPT + AMOUNTS_PROMPT)
        result = run([], "5 100 50\n-1\n")
        self.assertTrue(result.stdout.endswith(b"\n\n" + RATE_PROMPT))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: command_line_test.py PROGRAM", file=sys.stderr)
        sys.exit(2)
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=1)
