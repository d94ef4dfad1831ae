// What the page says in words: verdicts, the summary of a row, the limits
// beside the fields, the chart's readout and description. Every figure in
// them is the calculator's own text, grouped for the reader.
import { figureAsWritten, readable, wholeNumber } from './numbers.js';

// The words for a row that was not repaid: the debt grows, stays where it
// was, or falls too slowly.
export function verdictWords(outcome, debtLeft, limits, locale) {
  switch (outcome) {
    case 'growing':
      return 'The payment does not cover a year\'s interest: the debt keeps growing';
    case 'steady':
      return `The payment does not reduce the debt: it stays at ${readable(debtLeft, locale)}`;
    default:
      return `Not repaid after ${limits.maxPaymentYears} years: ${readable(debtLeft, locale)} still owed`;
  }
}

// The same, short enough for a row of the table on a phone: "Never
// repaid: the debt keeps growing".
export function rowVerdictWords(outcome, debtLeft, limits, locale) {
  switch (outcome) {
    case 'growing':
      return 'Never repaid: the debt keeps growing';
    case 'steady':
      return `Never repaid: the debt stays at ${readable(debtLeft, locale)}`;
    default:
      return `Not repaid in ${limits.maxPaymentYears} years: ${readable(debtLeft, locale)} still owed`;
  }
}

// The limits beside the fields.
export function limitTexts(limits, locale) {
  const amounts = `0 to ${wholeNumber(limits.maxAmount, locale)}`;
  return {
    rate: `0 to ${wholeNumber(limits.maxRate, locale)}`,
    loan: amounts,
    payment: amounts,
    clear_in: `optional, 1 to ${wholeNumber(limits.maxPaymentYears, locale)}`,
    // Calendar years as they are written, without grouping.
    start: `optional, ${limits.firstCalendarYear} to ${limits.lastCalendarYear}`,
    rate_b: `0 to ${wholeNumber(limits.maxRate, locale)}`,
    loan_b: amounts,
    payment_b: amounts,
  };
}

// How a figure was read, where the reader's language and the plain form
// would read it differently.
export function readingNote(figure, locale) {
  return figure?.differ ? `read as ${figureAsWritten(figure.plain, locale)}` : '';
}

// Why the address's length of study opened no schedule, when it did not.
export function studyYearsNote(yearsText, chosenYears, limits) {
  if (yearsText === '' || chosenYears !== 0) {
    return '';
  }
  return `No schedule for years=${yearsText} in the address: choose a length of study from`
    + ` ${limits.firstStudyYears} to ${limits.lastStudyYears} in the table.`;
}

// The chosen row in brief, as [term, text shown, the calculator's text]:
// what it costs, or what is left and what would repay it; with the
// payment that clears it in the years asked, when they were.
export function summaryEntries(summary, clearing, clearInYears, limits, locale) {
  const amount = (text) => [readable(text, locale), text];
  const entries = [];
  if (summary.outcome === 'repaid') {
    entries.push(['Years of payments', summary.paymentYears, summary.paymentYears],
      ['Total paid', ...amount(summary.total)],
      ['Interest paid', ...amount(summary.interest)]);
  } else {
    const words = verdictWords(summary.outcome, summary.debtLeft, limits, locale);
    entries.push(['Outcome', words, words],
      [`Debt left after ${limits.maxPaymentYears} years`, ...amount(summary.debtLeft)],
      [`Yearly payment that would repay it within ${limits.maxPaymentYears} years`,
        ...(summary.payment50 === '' ? ['none in whole cents', ''] : amount(summary.payment50))]);
  }
  if (summary.lastYear) {
    entries.push(summary.outcome === 'repaid'
      ? ['Debt-free at the end of', String(summary.lastYear), String(summary.lastYear)]
      : [`The ${limits.maxPaymentYears}-year limit at the end of`, String(summary.lastYear),
        String(summary.lastYear)]);
  }
  if (clearing !== null) {
    const term = `Yearly payment that clears it within ${clearInYears} years`;
    entries.push(clearing.verdict
      ? [term, clearing.verdict, clearing.verdict]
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
export function yearReadout(year, locale) {
  const amount = year.phase === 'study'
    ? `borrowed ${readable(year.borrowed, locale)}` : `paid ${readable(year.paid, locale)}`;
  return `Year ${yearName(year)} (${year.phase}): ${amount}, debt ${readable(year.debt, locale)}`;
}

// The sentence a screen reader says for the chart: the largest debt, the
// years, and the total paid or the outcome.
export function chartDescription(schedule, summary, limits, locale) {
  const { years } = schedule;
  const highest = years.reduce((best, year) => (year.debtValue > best.debtValue ? year : best), years[0]);
  const studyYears = summary.years;
  const paymentYears = years.length - studyYears;
  const start = `Debt at the end of each year over ${studyYears} study years and ${paymentYears} years of payments;`
    + ` the largest, ${readable(highest.debt, locale)}, in year ${yearName(highest)}.`;
  if (summary.outcome === 'repaid') {
    return `${start} Repaid in year ${yearName(years[years.length - 1])}, ${readable(schedule.paid, locale)} paid in all.`;
  }
  return `${start} ${verdictWords(summary.outcome, summary.debtLeft, limits, locale)}.`;
}

// A sentence to go after a colon.
function lowerFirst(sentence) {
  return sentence.charAt(0).toLowerCase() + sentence.slice(1);
}

// "4 years", "1 year".
function yearsWords(count) {
  return `${count} ${String(count) === '1' ? 'year' : 'years'}`;
}

// The chosen row in one line, shown under the fields: how long its
// payments take and what they come to, or what becomes of its debt; and
// the payment that clears it in the years asked, when they were.
export function resultLine(summary, clearing, clearInYears, limits, locale) {
  const outcome = summary.outcome === 'repaid'
    ? `repaid in ${yearsWords(summary.paymentYears)}, ${readable(summary.total, locale)} paid`
    : lowerFirst(rowVerdictWords(summary.outcome, summary.debtLeft, limits, locale));
  let line = `${summary.years} study years: ${outcome}`;
  if (summary.lastYear) {
    line += summary.outcome === 'repaid'
      ? `, debt-free at the end of ${summary.lastYear}`
      : ` by the end of ${summary.lastYear}`;
  }
  line += '.';
  if (clearing !== null) {
    line += clearing.verdict
      ? ` Within ${yearsWords(clearInYears)}: ${lowerFirst(clearing.verdict)}`
      : ` Cleared within ${yearsWords(clearInYears)} by ${readable(clearing.payment, locale)} a year.`;
  }
  return line;
}

// The figures as typed, for a printed page, which shows no fields.
export function figuresLine(given) {
  const texts = Object.fromEntries(Object.entries(given).map(([name, text]) => [name, text.trim()]));
  const parts = [`Interest rate ${texts.rate} % a year`, `${texts.loan} borrowed each study year`,
    `${texts.payment} repaid each year after graduation`];
  if (texts.clear_in) {
    parts.push(`the debt cleared within ${texts.clear_in} years`);
  }
  if (texts.start) {
    parts.push(`study from ${texts.start}`);
  }
  return `${parts.join('; ')}.`;
}

// A difference of plan B less plan A as shown: the calculator's text
// grouped, with a plus sign where B has more.
export function differenceText(text, locale) {
  const shown = readable(text, locale);
  return /^-|^0(\.00)?$/.test(text) ? shown : `+${shown}`;
}

// Plan B against plan A for the chosen length of study, in one line.
export function comparisonLine(compared, limits, locale) {
  const { a, b } = compared;
  const start = `Plan B, ${compared.years} study years:`;
  const notRepaid = (plan) => (plan.outcome === 'aborted'
    ? `not repaid in ${limits.maxPaymentYears} years` : 'never repaid');
  if (a.outcome === 'repaid' && b.outcome === 'repaid') {
    const years = Number(compared.yearsLess);
    const when = years === 0 ? 'repaid in the same years'
      : `repaid ${yearsWords(Math.abs(years))} ${years < 0 ? 'sooner' : 'later'}`;
    const interest = compared.interestLess;
    const cost = /^-?0\.00$/.test(interest) ? 'the same interest'
      : `${readable(interest.replace(/^-/, ''), locale)} ${interest.startsWith('-') ? 'less' : 'more'} interest`;
    return `${start} ${when}, ${cost}.`;
  }
  if (b.outcome === 'repaid') {
    return `${start} repaid in ${yearsWords(b.paymentYears)}, ${readable(b.total, locale)} paid; plan A is`
      + ` ${notRepaid(a)}.`;
  }
  return `${start} ${notRepaid(b)}${a.outcome === 'repaid' ? '' : ', as plan A'}.`;
}
