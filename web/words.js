// What the page says in words: verdicts, the summary of a row, the limits
// beside the fields, the messages about figures, the chart's readout and
// description. Each function takes the reader's language as words from
// language.js ({ locale, say }); every figure in them is the calculator's
// own text, grouped for the reader.
import { figureAsWritten, readable, wholeNumber } from './numbers.js';

// The words for a row that was not repaid: the debt grows, stays where it
// was, or falls too slowly.
export function verdictWords(outcome, debtLeft, limits, { locale, say }) {
  const debt = readable(debtLeft, locale);
  switch (outcome) {
    case 'growing':
      return say('verdict.growing');
    case 'steady':
      return say('verdict.steady', { debt });
    default:
      return say('verdict.aborted', { limit: limits.maxPaymentYears, debt });
  }
}

// The same, short enough for a row of the table on a phone: "Never
// repaid: the debt keeps growing".
export function rowVerdictWords(outcome, debtLeft, limits, { locale, say }) {
  const debt = readable(debtLeft, locale);
  switch (outcome) {
    case 'growing':
      return say('rowVerdict.growing');
    case 'steady':
      return say('rowVerdict.steady', { debt });
    default:
      return say('rowVerdict.aborted', { limit: limits.maxPaymentYears, debt });
  }
}

// The limits beside the fields.
export function limitTexts(limits, { locale, say }) {
  const range = (high) => say('limits.range', { low: 0, high: wholeNumber(high, locale) });
  const amounts = range(limits.maxAmount);
  return {
    rate: range(limits.maxRate),
    loan: amounts,
    payment: amounts,
    clear_in: say('limits.optional', { low: 1, high: wholeNumber(limits.maxPaymentYears, locale) }),
    // Calendar years as they are written, without grouping.
    start: say('limits.optional', { low: limits.firstCalendarYear, high: limits.lastCalendarYear }),
    rate_b: range(limits.maxRate),
    loan_b: amounts,
    payment_b: amounts,
  };
}

// The catalogue's name of each field, for its messages.
const fieldNameKeys = {
  rate: 'name.rate',
  loan: 'name.loan',
  payment: 'name.payment',
  clear_in: 'name.clear_in',
  start: 'name.start',
  rate_b: 'name.rate_b',
  loan_b: 'name.loan_b',
  payment_b: 'name.payment_b',
};
// The catalogue's message for each code of the calculator's.
const messageKeys = {
  control_characters: 'error.control_characters',
  not_a_number: 'error.not_a_number',
  negative: 'error.negative',
  above_limit: 'error.above_limit',
  not_whole_in_range: 'error.not_whole_in_range',
};

// A field's message from the calculator's code ({ field, code, text, low,
// high }), with the numbers as the reader writes them: limits grouped,
// calendar years as they are, an example of a figure in the reader's form
// and the plain one where the two differ. `marks` are the number marks
// the calculator read the figure with.
export function errorMessage(error, marks, { locale, say }) {
  const years = error.field === 'start';
  const number = (value) => (years ? value : wholeNumber(Number(value), locale));
  const plain = '1234.56';
  const written = figureAsWritten(plain, locale);
  const example = marks.decimal === '.' && marks.group === '' ? plain : say('example.twoForms', { written, plain });
  return say(messageKeys[error.code] ?? 'error.not_a_number', {
    name: say(fieldNameKeys[error.field]),
    text: error.text,
    low: number(error.low),
    high: number(error.high),
    example,
  });
}

// How a figure was read, where the reader's language and the plain form
// would read it differently.
export function readingNote(figure, { locale, say }) {
  return figure?.differ ? say('note.readAs', { figure: figureAsWritten(figure.plain, locale) }) : '';
}

// Why the address's length of study opened no schedule, when it did not.
export function studyYearsNote(yearsText, chosenYears, limits, { say }) {
  if (yearsText === '' || chosenYears !== 0) {
    return '';
  }
  return say('note.studyYears', { years: yearsText, first: limits.firstStudyYears, last: limits.lastStudyYears });
}

// "4 years", "1 year".
function yearsWords(count, say) {
  return say('count.years', { count });
}

// The chosen row in brief, as [term, text shown, the calculator's text]:
// what it costs, or what is left and what would repay it; with the
// payment that clears it in the years asked, when they were.
export function summaryEntries(summary, clearing, clearInYears, limits, words) {
  const { locale, say } = words;
  const amount = (text) => [readable(text, locale), text];
  const limit = limits.maxPaymentYears;
  const entries = [];
  if (summary.outcome === 'repaid') {
    entries.push([say('summary.paymentYears'), summary.paymentYears, summary.paymentYears],
      [say('summary.total'), ...amount(summary.total)],
      [say('summary.interest'), ...amount(summary.interest)]);
  } else {
    const verdict = verdictWords(summary.outcome, summary.debtLeft, limits, words);
    entries.push([say('summary.outcome'), verdict, verdict],
      [say('summary.debtLeft', { limit }), ...amount(summary.debtLeft)],
      [say('summary.payment50', { limit }),
        ...(summary.payment50 === '' ? [say('summary.noPayment'), ''] : amount(summary.payment50))]);
  }
  if (summary.lastYear) {
    const year = String(summary.lastYear);
    entries.push(summary.outcome === 'repaid'
      ? [say('summary.debtFree'), year, year]
      : [say('summary.limitYear', { limit }), year, year]);
  }
  if (clearing !== null) {
    const term = say('summary.clearing', { years: yearsWords(clearInYears, say) });
    entries.push(clearing.verdict
      ? [term, say('clearing.none'), clearing.verdict]
      : [term, ...amount(clearing.payment)]);
  }
  return entries;
}

// A year of the schedule by its calendar year where the first is known,
// else by its number counted from the first study year.
export function yearName(year) {
  return String(year.calendar || year.year);
}

// A year of the schedule read out: "Year 5 (repayment): paid 20.00, debt
// 36.16".
export function yearReadout(year, { locale, say }) {
  const study = year.phase === 'study';
  return say(study ? 'readout.study' : 'readout.repayment', {
    year: yearName(year),
    amount: readable(study ? year.borrowed : year.paid, locale),
    debt: readable(year.debt, locale),
  });
}

// The sentence a screen reader says for the chart: the largest debt, the
// years, and the total paid or the outcome.
export function chartDescription(schedule, summary, limits, words) {
  const { locale, say } = words;
  const { years } = schedule;
  const highest = years.reduce((best, year) => (year.debtValue > best.debtValue ? year : best), years[0]);
  const start = say('chart.description', {
    studyYears: summary.years,
    paymentYears: years.length - summary.years,
    debt: readable(highest.debt, locale),
    year: yearName(highest),
  });
  const end = summary.outcome === 'repaid'
    ? say('chart.repaid', { year: yearName(years[years.length - 1]), paid: readable(schedule.paid, locale) })
    : say('chart.notRepaid', { verdict: verdictWords(summary.outcome, summary.debtLeft, limits, words) });
  return `${start} ${end}`;
}

// The catalogue's result line for each outcome, without and with the
// calendar year it ends in.
const lineKeys = {
  repaid: ['line.repaid', 'line.repaidBy'],
  growing: ['line.growing', 'line.growingBy'],
  steady: ['line.steady', 'line.steadyBy'],
  aborted: ['line.aborted', 'line.abortedBy'],
};

// The chosen row in one line, shown under the fields: how long its
// payments take and what they come to, or what becomes of its debt; and
// the payment that clears it in the years asked, when they were.
export function resultLine(summary, clearing, clearInYears, limits, { locale, say }) {
  const [plain, byYear] = lineKeys[summary.outcome] ?? lineKeys.aborted;
  let line = say(summary.lastYear ? byYear : plain, {
    studyYears: summary.years,
    years: yearsWords(summary.paymentYears, say),
    total: readable(summary.total, locale),
    debt: readable(summary.debtLeft, locale),
    limit: limits.maxPaymentYears,
    year: summary.lastYear,
  });
  if (clearing !== null) {
    const years = yearsWords(clearInYears, say);
    line += ` ${clearing.verdict ? say('line.notCleared', { years })
      : say('line.cleared', { years, payment: readable(clearing.payment, locale) })}`;
  }
  return line;
}

// The figures as typed, for a printed page, which shows no fields.
export function figuresLine(given, { say }) {
  const texts = Object.fromEntries(Object.entries(given).map(([name, text]) => [name, text.trim()]));
  const parts = [say('print.rate', { rate: texts.rate }), say('print.loan', { loan: texts.loan }),
    say('print.payment', { payment: texts.payment })];
  if (texts.clear_in) {
    parts.push(say('print.clearIn', { years: texts.clear_in }));
  }
  if (texts.start) {
    parts.push(say('print.start', { year: texts.start }));
  }
  return say('print.figures', { parts: parts.join('; ') });
}

// A difference of plan B less plan A as shown: the calculator's text
// grouped, with a plus sign where B has more.
export function differenceText(text, locale) {
  const shown = readable(text, locale);
  return /^-|^0(\.00)?$/.test(text) ? shown : `+${shown}`;
}

// Plan B against plan A for the chosen length of study, in one line.
export function comparisonLine(compared, limits, { locale, say }) {
  const { a, b } = compared;
  const start = say('compare.start', { studyYears: compared.years });
  const notRepaid = (plan) => (plan.outcome === 'aborted'
    ? say('compare.notRepaidIn', { limit: limits.maxPaymentYears }) : say('compare.neverRepaid'));
  if (a.outcome === 'repaid' && b.outcome === 'repaid') {
    const years = Number(compared.yearsLess);
    const span = say('count.yearsApart', { count: Math.abs(years) });
    const when = years === 0 ? say('compare.sameYears')
      : say(years < 0 ? 'compare.sooner' : 'compare.later', { years: span });
    const interest = compared.interestLess;
    const amount = readable(interest.replace(/^-/, ''), locale);
    const cost = /^-?0\.00$/.test(interest) ? say('compare.sameInterest')
      : say(interest.startsWith('-') ? 'compare.lessInterest' : 'compare.moreInterest', { amount });
    return say('compare.both', { start, when, cost });
  }
  if (b.outcome === 'repaid') {
    return say('compare.onlyB', {
      start, years: yearsWords(b.paymentYears, say), total: readable(b.total, locale), notRepaid: notRepaid(a),
    });
  }
  return say(a.outcome === 'repaid' ? 'compare.neither' : 'compare.neitherAsA', { start, notRepaid: notRepaid(b) });
}
