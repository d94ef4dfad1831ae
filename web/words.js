// What the page says in words: verdicts, the summary of a row, the limits
// beside the fields, the messages about figures, the chart's readout and
// description. Each function takes the reader's language as words from
// language.js ({ locale, say }); every figure in them is the calculator's
// own text, grouped for the reader.
import { extraRows } from './extra-rows.js';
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
      return say('verdict.aborted', { count: limits.maxPaymentYears, debt });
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
      return say('rowVerdict.aborted', { count: limits.maxPaymentYears, debt });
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
    rise: say('limits.optional', { low: 0, high: wholeNumber(limits.maxRise, locale) }),
    // The years of repayment an extra payment may fall in.
    extra: say('limits.optional', { low: 1, high: wholeNumber(limits.maxPaymentYears, locale) }),
    rise_b: say('limits.optional', { low: 0, high: wholeNumber(limits.maxRise, locale) }),
    extra_b: say('limits.optional', { low: 1, high: wholeNumber(limits.maxPaymentYears, locale) }),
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
  rise: 'name.rise',
  extra: 'name.extra',
  rise_b: 'name.rise_b',
  extra_b: 'name.extra_b',
};
// The catalogue's message for each code of the calculator's.
const messageKeys = {
  control_characters: 'error.control_characters',
  not_a_number: 'error.not_a_number',
  negative: 'error.negative',
  above_limit: 'error.above_limit',
  not_whole_in_range: 'error.not_whole_in_range',
  too_many_decimals: 'error.too_many_decimals',
  extra_year: 'error.extra_year',
  extra_repeated: 'error.extra_repeated',
  extra_incomplete: 'error.extra_incomplete',
  extra_too_many: 'error.extra_too_many',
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
  return say('note.studyYears', { text: quoted(yearsText), first: limits.firstStudyYears, count: limits.lastStudyYears });
}

// A text as a message quotes it: cut short with "..." after 40 characters,
// as the calculator's own messages quote the fields.
function quoted(text) {
  const characters = [...text];
  return characters.length > 40 ? `${characters.slice(0, 40).join('')}...` : text;
}

// A length of study as it leads a line: "4 years of study".
function studyWords(studyYears, say) {
  return say('study.years', { count: studyYears });
}

// The chosen row in brief, as [term, text shown, the calculator's text]:
// what it costs, or what is left and what would repay it; the calendar
// year it ends in, where the first is known; with the payment that would
// repay it in the years asked, when they were. Each term names what its
// figure is, so that it reads alone.
export function summaryEntries(summary, clearing, clearInYears, limits, words) {
  const { locale, say } = words;
  const amount = (text) => [readable(text, locale), text];
  const limit = limits.maxPaymentYears;
  const none = say('summary.noPayment');
  const entries = [];
  if (summary.outcome === 'repaid') {
    entries.push([say('summary.paymentYears'), summary.paymentYears, summary.paymentYears],
      [say('summary.total'), ...amount(summary.total)],
      [say('summary.interest'), ...amount(summary.interest)]);
  } else {
    const verdict = verdictWords(summary.outcome, summary.debtLeft, limits, words);
    entries.push([say('summary.outcome'), verdict, verdict],
      [say('summary.debtLeft', { count: limit }), ...amount(summary.debtLeft)],
      [say('summary.paymentWithin', { count: limit }),
        ...(summary.payment50 === '' ? [none, ''] : amount(summary.payment50))]);
  }
  // What a plan saves against the same payment every year, where both
  // repay.
  if (summary.yearsSaved) {
    entries.push([say('summary.yearsSaved'), summary.yearsSaved, summary.yearsSaved],
      [say('summary.interestSaved'), ...amount(summary.interestSaved)]);
  }
  if (summary.lastYear) {
    const year = String(summary.lastYear);
    entries.push(summary.outcome === 'repaid'
      ? [say('summary.lastPayment'), year, year]
      : [say('summary.repaymentEnd', { count: limit }), year, year]);
  }
  // A row not repaid already gives the payment that clears within the
  // limit: asked for that many years, it is not said twice.
  const saidAlready = summary.outcome !== 'repaid' && Number(clearInYears) === limit;
  if (clearing !== null && !saidAlready) {
    const term = say('summary.paymentWithin', { count: clearInYears });
    entries.push(clearing.verdict ? [term, none, clearing.verdict] : [term, ...amount(clearing.payment)]);
  }
  return entries;
}

// A year of the schedule in a cell or on the chart's scale: its calendar
// year where the first is known, else its number counted from the first
// study year.
export function yearName(year) {
  return String(year.calendar || year.year);
}

// The catalogue's texts for a year by its number and by its calendar year.
const readoutKeys = {
  study: ['readout.studyNumbered', 'readout.studyCalendar'],
  repayment: ['readout.repaymentNumbered', 'readout.repaymentCalendar'],
  extra: ['readout.repaymentExtraNumbered', 'readout.repaymentExtraCalendar'],
};

// The value a text takes for a year in a sentence: its calendar year, or
// its number as the language writes a numbered year there ("4." in
// German, "4e" in French).
function yearInSentence(year, say) {
  return year.calendar ? String(year.calendar) : say('year.number', { nth: year.year });
}

// A year of the schedule read out: "Year 5 (repayment): paid 20.00, debt
// 36.16"; "2030 (repayment): ..." from a first year; a year's extra
// payment named beside its payment.
export function yearReadout(year, { locale, say }) {
  const study = year.phase === 'study';
  const extra = !study && (year.extra ?? '') !== '';
  const [numbered, calendar] = readoutKeys[extra ? 'extra' : year.phase] ?? readoutKeys.repayment;
  return say(year.calendar ? calendar : numbered, {
    nth: say('year.number', { nth: year.year }),
    year: year.calendar,
    amount: readable(study ? year.borrowed : year.paid, locale),
    extra: extra ? readable(year.extra, locale) : '',
    debt: readable(year.debt, locale),
  });
}

// The chart's sentence for each outcome, with years by number and by
// calendar year.
const chartKeys = {
  repaid: ['chart.repaidNumbered', 'chart.repaidCalendar'],
  growing: ['chart.growingNumbered', 'chart.growingCalendar'],
  steady: ['chart.steadyNumbered', 'chart.steadyCalendar'],
  aborted: ['chart.abortedNumbered', 'chart.abortedCalendar'],
};

// The sentence a screen reader says for the chart: the years, the largest
// debt and when, and the year it is repaid with the total paid, or the
// outcome.
export function chartDescription(schedule, summary, limits, words) {
  const { locale, say } = words;
  const { years } = schedule;
  const highest = years.reduce((best, year) => (year.debtValue > best.debtValue ? year : best), years[0]);
  const [numbered, calendar] = chartKeys[summary.outcome] ?? chartKeys.aborted;
  return say(highest.calendar ? calendar : numbered, {
    study: studyWords(summary.years, say),
    count: years.length - summary.years,
    debt: readable(highest.debt, locale),
    peak: yearInSentence(highest, say),
    last: yearInSentence(years[years.length - 1], say),
    paid: readable(schedule.paid ?? '', locale),
    left: readable(summary.debtLeft ?? '', locale),
  });
}

// The chart's notes, each on two lines: at the end of study, the debt at
// graduation (the last year of study's); for a row not repaid, at the
// limit of the years of payments, the debt still owed (limit null
// otherwise).
export function chartNotes(schedule, summary, limits, { locale, say }) {
  return {
    graduation: [say('chart.graduation'), readable(schedule.years[summary.years - 1].debt, locale)],
    limit: schedule.verdict ? [say('chart.limit', { count: limits.maxPaymentYears }),
      say('chart.owed', { debt: readable(summary.debtLeft, locale) })] : null,
  };
}

// The catalogue's result line for each outcome, without and with the
// calendar year it ends in.
const lineKeys = {
  repaid: ['line.repaid', 'line.repaidBy'],
  growing: ['line.growing', 'line.growingBy'],
  steady: ['line.steady', 'line.steadyBy'],
  aborted: ['line.aborted', 'line.abortedBy'],
};

// The chosen row under the fields: how long its payments take and what
// they come to, or what becomes of its debt; then, in a sentence of its
// own, the payment that would repay it in the years asked, when they were.
export function resultLine(summary, clearing, clearInYears, limits, { locale, say }) {
  const [plain, byYear] = lineKeys[summary.outcome] ?? lineKeys.aborted;
  const line = say(summary.lastYear ? byYear : plain, {
    study: studyWords(summary.years, say),
    count: summary.outcome === 'repaid' ? summary.paymentYears : limits.maxPaymentYears,
    total: readable(summary.total ?? '', locale),
    debt: readable(summary.debtLeft ?? '', locale),
    year: summary.lastYear,
  });
  const saved = savingsSentence(summary, { locale, say });
  const planLine = saved === '' ? line : say('join.sentences', { sentence: line, next: saved });
  if (clearing === null) {
    return planLine;
  }
  const repaying = clearing.verdict ? say('line.noneWouldRepay', { count: clearInYears })
    : say('line.wouldRepay', { count: clearInYears, payment: readable(clearing.payment, locale) });
  return say('join.sentences', { sentence: planLine, next: repaying });
}

// What a plan (a rise or extra payments) saves against the same payment
// every year: "3 years sooner, 1,234.56 less interest"; that the same
// payment would not repay the debt; '' without a plan, or where neither
// repays it.
export function savingsSentence(summary, { locale, say }) {
  if (!summary.levelOutcome) {
    return '';
  }
  if (summary.yearsSaved !== '') {
    const years = Number(summary.yearsSaved);
    const amount = readable(summary.interestSaved, locale);
    return years === 0 ? say('line.savedInterest', { amount }) : say('line.saved', { count: years, amount });
  }
  return summary.outcome === 'repaid' ? say('line.levelNeverRepays') : '';
}

// The extra payments a row never makes, its debt repaid before them; ''
// where it makes them all.
export function notMadeNote(summary, { locale, say }) {
  if (!summary?.notMade?.length) {
    return '';
  }
  const years = new Intl.ListFormat(locale, { type: 'conjunction' }).format(summary.notMade.map(String));
  return say('note.notMade', { count: summary.notMade.length, years });
}

// The figures as typed, for a printed page, which shows no fields: with
// the years to repay the debt within and the first year of study where
// they were given.
export function figuresLine(given, { locale, say }) {
  const texts = Object.fromEntries(Object.entries(given).map(([name, text]) => [name, text.trim()]));
  const values = {
    rate: texts.rate, loan: texts.loan, payment: texts.payment, count: texts.clear_in, year: texts.start,
  };
  const figures = texts.clear_in ? say(texts.start ? 'print.figuresWithinFrom' : 'print.figuresWithin', values)
    : say(texts.start ? 'print.figuresFrom' : 'print.figures', values);
  return [planSentences(texts, { locale, say })].flat().reduce(
    (line, next) => say('join.sentences', { sentence: line, next }), figures);
}

// A plan's rise and extra payments as typed, for the printed page.
function planSentences(texts, { locale, say }) {
  const sentences = [];
  if (texts.rise) {
    sentences.push(say('print.rise', { rise: texts.rise }));
  }
  const items = extraRows(texts.extra ?? '').map(([year, amount]) => [year.trim(), amount.trim()])
    .filter(([year, amount]) => year !== '' && amount !== '')
    .map(([year, amount]) => say('print.extraItem', { amount, nth: say('year.number', { nth: Number(year) }) }));
  if (items.length > 0) {
    sentences.push(say('print.extras', { list: new Intl.ListFormat(locale, { type: 'conjunction' }).format(items) }));
  }
  return sentences;
}

// A difference of plan B less plan A as shown: the calculator's text
// grouped, with a plus sign where B has more.
export function differenceText(text, locale) {
  const shown = readable(text, locale);
  return /^-|^0(\.00)?$/.test(text) ? shown : `+${shown}`;
}

// Plan B against plan A, where both repay, by the sign of plan B's years
// less plan A's (in as many years, later, sooner) and then of its interest
// less plan A's (the same, more, less).
const bothRepaidKeys = {
  0: { 0: 'compare.sameYearsSameInterest', 1: 'compare.sameYearsMoreInterest', '-1': 'compare.sameYearsLessInterest' },
  1: { 0: 'compare.laterSameInterest', 1: 'compare.laterMoreInterest', '-1': 'compare.laterLessInterest' },
  '-1': { 0: 'compare.soonerSameInterest', 1: 'compare.soonerMoreInterest', '-1': 'compare.soonerLessInterest' },
};

// Plan B against plan A for the chosen length of study, in one line.
export function comparisonLine(compared, limits, { locale, say }) {
  const { a, b } = compared;
  const study = studyWords(compared.years, say);
  const limit = limits.maxPaymentYears;
  if (a.outcome === 'repaid' && b.outcome === 'repaid') {
    const years = Number(compared.yearsLess);
    const interest = compared.interestLess;
    const when = Math.sign(years);
    const cost = /^-?0\.00$/.test(interest) ? 0 : Math.sign(Number(interest));
    return say(bothRepaidKeys[when][cost], {
      study, count: Math.abs(years), amount: readable(interest.replace(/^-/, ''), locale),
    });
  }
  if (b.outcome === 'repaid') {
    return say('join.sentences', {
      sentence: say('compare.onlyB', { study, count: b.paymentYears, total: readable(b.total, locale) }),
      next: a.outcome === 'aborted' ? say('compare.aNotRepaidIn', { count: limit }) : say('compare.aNeverRepaid'),
    });
  }
  if (a.outcome === 'repaid') {
    return b.outcome === 'aborted' ? say('compare.bNotRepaidIn', { study, count: limit })
      : say('compare.bNeverRepaid', { study });
  }
  return b.outcome === 'aborted' ? say('compare.neitherNotRepaidIn', { study, count: limit })
    : say('compare.neitherNeverRepaid', { study });
}
