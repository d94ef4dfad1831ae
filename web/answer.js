// The calculator's answer, read from its lines of tab-separated fields
// (web_interface.h in the program's sources describes them) into records.

export const fieldNames = ['rate', 'loan', 'payment'];
// The optional fields: the years within which the debt is to be cleared,
// and the calendar year of the first year of study.
const clearInName = 'clear_in';
const startName = 'start';
// Plan B's figures, to compare with plan A's (the three above).
export const planBNames = ['rate_b', 'loan_b', 'payment_b'];
export const allNames = [...fieldNames, clearInName, startName, ...planBNames];

// The lines, each split into its fields.
export function splitLines(text) {
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// The calculator's limits: the table's lengths of study, the years of
// payments a row may take, the highest rate and amount the page takes, and
// the calendar years the first year of study may be.
export function parseLimits(text) {
  const [[kind, first, last, maxPaymentYears, maxRate, maxAmount, firstCalendarYear, lastCalendarYear]] =
    splitLines(text);
  if (kind !== 'limits') {
    throw new Error(`not the calculator's limits: ${text}`);
  }
  return {
    firstStudyYears: Number(first),
    lastStudyYears: Number(last),
    maxPaymentYears: Number(maxPaymentYears),
    maxRate: Number(maxRate),
    maxAmount: Number(maxAmount),
    firstCalendarYear: Number(firstCalendarYear),
    lastCalendarYear: Number(lastCalendarYear),
  };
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
//               verdict } a row; outcome repaid, growing, steady or aborted
//   summary     null, or { years, outcome, paymentYears, total, interest,
//               debtLeft, payment50, lastYear }; lastYear the calendar year
//               it is cleared or reaches the limit, 0 without a first year
//   schedule    null, or { years: [{ year, phase, borrowed, paid, debt,
//               debtValue, calendar }], borrowed, paid, interest, verdict };
//               calendar the year's calendar year, 0 without a first year
//   clearing    { years, debt, payment, paymentYears, total, verdict } a row
//               of the payments that clear the debt
//   comparison  { years, a, b, yearsLess, totalLess, interestLess } a length
//               of study under both plans: a and b { outcome, paymentYears,
//               total, interest }, and plan B's less plan A's where both
//               repay (empty texts otherwise)
export function parseAnswer(text) {
  const answer = {
    errors: {}, figures: {}, studyYears: 0, rows: [], summary: null, schedule: null, clearing: [], comparison: [],
  };
  const schedule = { years: [], borrowed: '', paid: '', interest: '', verdict: '' };
  for (const fields of splitLines(text)) {
    switch (fields[0]) {
      case 'error':
      {
        const [, field, code, typed, low, high, state] = fields;
        answer.errors[field] = { field, code, text: typed ?? '', low, high, unfinished: state === 'unfinished' };
      }
        break;
      case 'figure':
        answer.figures[fields[1]] = { plain: fields[2], differ: fields[3] === 'differ' };
        break;
      case 'study_years':
        answer.studyYears = Number(fields[1]);
        break;
      case 'row': {
        const [, years, debt, outcome, paymentYears, total, debtLeft, verdict] = fields;
        answer.rows.push({ years: Number(years), debt, outcome, paymentYears, total, debtLeft, verdict });
        break;
      }
      case 'summary': {
        const [, years, outcome, paymentYears, total, interest, debtLeft, payment50] = fields;
        answer.summary = {
          years: Number(years), outcome, paymentYears, total, interest, debtLeft, payment50, lastYear: 0,
        };
        break;
      }
      case 'last_year':
        answer.summary.lastYear = Number(fields[1]);
        break;
      case 'year': {
        const [, year, phase, borrowed, paid, debt, debtValue, calendar] = fields;
        schedule.years.push({
          year: Number(year), phase, borrowed, paid, debt, debtValue: Number(debtValue), calendar: Number(calendar ?? ''),
        });
        answer.schedule = schedule;
        break;
      }
      case 'total':
        [, schedule.borrowed, schedule.paid, schedule.interest] = fields;
        break;
      case 'verdict':
        schedule.verdict = fields[1];
        break;
      case 'compare': {
        const plan = ([outcome, paymentYears, total, interest]) => ({ outcome, paymentYears, total, interest });
        const [, years, ...rest] = fields;
        answer.comparison.push({
          years: Number(years), a: plan(rest.slice(0, 4)), b: plan(rest.slice(4, 8)),
          yearsLess: rest[8], totalLess: rest[9], interestLess: rest[10],
        });
        break;
      }
      case 'clear': {
        const [, years, debt, ...rest] = fields;
        answer.clearing.push(rest.length === 3
          ? { years: Number(years), debt, payment: rest[0], paymentYears: rest[1], total: rest[2], verdict: '' }
          : { years: Number(years), debt, payment: '', paymentYears: '', total: '', verdict: rest[0] });
        break;
      }
    }
  }
  return answer;
}

// The payment that clears the debt of this many study years, from the
// answer's rows; null where there is none.
export function clearingFor(answer, studyYears) {
  return answer.clearing.find((row) => row.years === studyYears) ?? null;
}
