// The calculator's answer, read from its lines of tab-separated fields
// (web_interface.h in the program's sources describes them) by the names
// of their columns (contract.js) into records.

import { readRecords } from './contract.js';

// The calculator's limits: the table's lengths of study, the years of
// payments a row may take, the highest rate and amount the page takes, and
// the calendar years the first year of study may be.
export function parseLimits(text, contract) {
  const [limits] = readRecords(text, contract);
  if (limits?.kind !== 'limits') {
    throw new Error(`not the calculator's limits: ${text}`);
  }
  return Object.fromEntries(Object.entries(limits.values).map(([name, value]) => [name, Number(value)]));
}

// The answer for the figures, as named records:
//   errors      { field, code, text, low, high, unfinished } of each field
//               that is no good: why (the calculator's code), its text as
//               typed and its range, for words.js errorMessage
//   figures     { plain, differ } of each field that is good: its number in
//               the plain form, and whether the reader's language and the
//               plain form read it differently
//   studyYears  the chosen length of study, or 0
//   rows        { years, debt, outcome, paymentYears, total, debtLeft,
//               verdict, yearsSaved, interestSaved } a row; outcome repaid,
//               growing, steady or aborted; with a plan (a rise or extra
//               payments) what it saves against the same payment every
//               year, where both repay ('' otherwise)
//   summary     null, or { years, outcome, paymentYears, total, interest,
//               debtLeft, payment50, lastYear, yearsSaved, interestSaved,
//               levelOutcome, notMade }; lastYear the calendar year it is
//               cleared or reaches the limit, 0 without a first year;
//               levelOutcome the same payment every year's outcome, ''
//               without a plan; notMade the years of repayment of the
//               extra payments never made, the debt repaid before them
//   schedule    null, or { years: [{ year, phase, borrowed, paid, debt,
//               debtValue, calendar, extra }], borrowed, paid, extraTotal,
//               interest, verdict, extras }; calendar the year's calendar
//               year, 0 without a first year; extra the year's extra
//               payment, '' where the plan has none; extras whether it has
//               any; paid and extraTotal the sums of the Paid and Extra
//               payment columns
//   clearing    { years, debt, payment, paymentYears, total, verdict } a row
//               of the payments that clear the debt
//   comparison  { years, a, b, yearsLess, totalLess, interestLess } a length
//               of study under both plans: a and b { outcome, paymentYears,
//               total, interest }, and plan B's less plan A's where both
//               repay (empty texts otherwise)
export function parseAnswer(text, contract) {
  const answer = {
    errors: {}, figures: {}, studyYears: 0, rows: [], summary: null, schedule: null, clearing: [], comparison: [],
  };
  const schedule = { years: [], borrowed: '', paid: '', extraTotal: '', interest: '', verdict: '', extras: false };
  // Each record's columns as the contract names them; only those that are
  // numbers or flags, or named otherwise here, are named below.
  for (const { kind, values } of readRecords(text, contract)) {
    switch (kind) {
      case 'error': {
        const { state, ...error } = values;
        answer.errors[values.field] = { ...error, unfinished: state === 'unfinished' };
        break;
      }
      case 'figure': {
        const { field, ...figure } = values;
        answer.figures[field] = { ...figure, differ: figure.differ === 'differ' };
        break;
      }
      case 'study_years':
        answer.studyYears = Number(values.years);
        break;
      case 'row':
        answer.rows.push({ ...values, years: Number(values.years) });
        break;
      case 'summary':
        answer.summary = { ...values, years: Number(values.years), lastYear: 0, notMade: [] };
        break;
      case 'not_made':
        answer.summary.notMade = values.years.split(' ').map(Number);
        break;
      case 'last_year':
        answer.summary.lastYear = Number(values.calendarYear);
        break;
      case 'year': {
        const { calendarYear, ...year } = values;
        schedule.years.push({
          ...year, year: Number(year.year), debtValue: Number(year.debtValue), calendar: Number(calendarYear),
        });
        schedule.extras ||= year.extra !== '';
        answer.schedule = schedule;
        break;
      }
      case 'total': {
        const { extra, ...totals } = values;
        Object.assign(schedule, totals, { extraTotal: extra });
        break;
      }
      case 'verdict':
        schedule.verdict = values.text;
        break;
      case 'compare':
        answer.comparison.push(bySide(values));
        break;
      case 'clear':
        answer.clearing.push({ ...values, years: Number(values.years) });
        break;
      default:
    }
  }
  return answer;
}

// A comparison's columns: plan A's (aOutcome ...) as a, plan B's as b, by
// the names the contract gives them, and the rest as they are.
function bySide(values) {
  const row = { a: {}, b: {} };
  for (const [column, value] of Object.entries(values)) {
    const side = /^([ab])([A-Z])(.*)$/.exec(column);
    if (side === null) {
      row[column] = value;
    } else {
      row[side[1]][side[2].toLowerCase() + side[3]] = value;
    }
  }
  return { ...row, years: Number(values.years) };
}

// The payment that clears the debt of this many study years, from the
// answer's rows; null where there is none.
export function clearingFor(answer, studyYears) {
  return answer.clearing.find((row) => row.years === studyYears) ?? null;
}
