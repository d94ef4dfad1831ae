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
//   errors      { field, kind, code, text, low, high, unfinished } of each
//               field that is no good: its kind (contract.js), why (the
//               calculator's code), its text as typed and its range, for
//               words.js errorMessage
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
        answer.errors[values.field] = {
          ...error, kind: contract.names.kinds[values.field], unfinished: state === 'unfinished',
        };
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
        answer.rows.push(Object.assign(values, { years: Number(values.years) }));
        break;
      case 'summary':
        answer.summary = Object.assign(values, { years: Number(values.years), lastYear: 0, notMade: [] });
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
        answer.comparison.push(bySide(values, contract));
        break;
      case 'clear':
        answer.clearing.push(Object.assign(values, { years: Number(values.years) }));
        break;
      default:
    }
  }
  return answer;
}

// Each comparison column's side and name there: plan A's (aOutcome ...)
// under a as outcome, plan B's under b, the rest as they are ('' for
// none), as the contract names them; found once for each contract.
const sidesOf = new WeakMap();
function comparisonColumns(contract) {
  if (!sidesOf.has(contract)) {
    sidesOf.set(contract, (contract.records.compare ?? []).map((column) => {
      const side = /^([ab])([A-Z])(.*)$/.exec(column);
      return side === null ? [column, '', column] : [column, side[1], side[2].toLowerCase() + side[3]];
    }));
  }
  return sidesOf.get(contract);
}

// A comparison's columns, each plan's apart.
function bySide(values, contract) {
  const row = { a: {}, b: {} };
  for (const [column, side, name] of comparisonColumns(contract)) {
    (side === '' ? row : row[side])[name] = values[column];
  }
  row.years = Number(values.years);
  return row;
}

// The payment that clears the debt of this many study years, from the
// answer's rows; null where there is none.
export function clearingFor(answer, studyYears) {
  return answer.clearing.find((row) => row.years === studyYears) ?? null;
}
