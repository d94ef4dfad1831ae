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
  for (const { kind, values } of readRecords(text, contract)) {
    switch (kind) {
      case 'error': {
        const { field, code, text: typed, low, high, state } = values;
        answer.errors[field] = { field, code, text: typed, low, high, unfinished: state === 'unfinished' };
        break;
      }
      case 'figure':
        answer.figures[values.field] = { plain: values.plain, differ: values.differ === 'differ' };
        break;
      case 'study_years':
        answer.studyYears = Number(values.years);
        break;
      case 'row': {
        const { years, debt, outcome, paymentYears, total, debtLeft, verdict, yearsSaved, interestSaved } = values;
        answer.rows.push({
          years: Number(years), debt, outcome, paymentYears, total, debtLeft, verdict, yearsSaved, interestSaved,
        });
        break;
      }
      case 'summary': {
        const {
          years, outcome, paymentYears, total, interest, debtLeft, payment50, yearsSaved, interestSaved, levelOutcome,
        } = values;
        answer.summary = {
          years: Number(years), outcome, paymentYears, total, interest, debtLeft, payment50, lastYear: 0, yearsSaved,
          interestSaved, levelOutcome, notMade: [],
        };
        break;
      }
      case 'not_made':
        answer.summary.notMade = values.years.split(' ').map(Number);
        break;
      case 'last_year':
        answer.summary.lastYear = Number(values.calendarYear);
        break;
      case 'year': {
        const { year, phase, borrowed, paid, debt, debtValue, calendarYear, extra } = values;
        schedule.years.push({
          year: Number(year), phase, borrowed, paid, debt, debtValue: Number(debtValue), calendar: Number(calendarYear),
          extra,
        });
        schedule.extras ||= extra !== '';
        answer.schedule = schedule;
        break;
      }
      case 'total':
        ({ borrowed: schedule.borrowed, paid: schedule.paid, interest: schedule.interest, extra: schedule.extraTotal } =
          values);
        break;
      case 'verdict':
        schedule.verdict = values.text;
        break;
      case 'compare': {
        const plan = (side) => ({
          outcome: values[`${side}Outcome`], paymentYears: values[`${side}PaymentYears`], total: values[`${side}Total`],
          interest: values[`${side}Interest`],
        });
        const { years, yearsLess, totalLess, interestLess } = values;
        answer.comparison.push({ years: Number(years), a: plan('a'), b: plan('b'), yearsLess, totalLess, interestLess });
        break;
      }
      case 'clear': {
        const { years, debt, payment, paymentYears, total, verdict } = values;
        answer.clearing.push({ years: Number(years), debt, payment, paymentYears, total, verdict });
        break;
      }
      default:
    }
  }
  return answer;
}

// The payment that clears the debt of this many study years, from the
// answer's rows; null where there is none.
export function clearingFor(answer, studyYears) {
  return answer.clearing.find((row) => row.years === studyYears) ?? null;
}
