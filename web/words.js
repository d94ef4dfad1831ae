// What the page says in words: verdicts, the summary of a row, the limits
// beside the fields, the messages about figures, the chart's readout and
// description. Each function takes the reader's language as words from
// language.js ({ locale, say }); every figure in them is the calculator's
// own text, grouped for the reader.
import english from './catalogues/en.js';
import { figureAsWritten, numberAsWritten, readable, wholeNumber } from './numbers.js';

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
export function limitTexts(fields, { locale, say }) {
  const limitText = ({ kind, low, high, optional }) => {
    // Every extra payment may be left out; each row's fields have their
    // own limits (extraLimitTexts).
    if (kind === 'extras') {
      return say('limits.optionalOnly');
    }
    // Calendar years as they are written, without grouping.
    const shownHigh = kind === 'calendar_year' ? high : wholeNumber(high, locale);
    return say(optional ? 'limits.optional' : 'limits.range', { low, high: shownHigh });
  };
  return Object.fromEntries(fields.map((field) => [field.name, limitText(field)]));
}

// The limits over an extra payment's own fields: the years of repayment
// it may fall in, and the amounts it may be.
export function extraLimitTexts(limits, { locale, say }) {
  return {
    year: say('limits.range', { low: 1, high: wholeNumber(limits.maxPaymentYears, locale) }),
    amount: say('limits.range', { low: 0, high: wholeNumber(limits.maxAmount, locale) }),
  };
}

// The catalogue's name of a field of the calculator's, for its messages,
// and its message for each of the calculator's codes: both by the
// contract's names (a code the catalogue has no words for is worded as a
// figure that is no number).
const fieldNameKey = (field) => `name.${field}`;
const messageKey = (code) => (Object.hasOwn(english, `error.${code}`) ? `error.${code}` : 'error.not_a_number');

// A field's message from the calculator's code ({ field, code, text, low,
// high }), with the numbers as the reader writes them: limits grouped,
// calendar years as they are, an example of a figure in the reader's form
// and the plain one where the two differ. `marks` are the number marks
// the calculator read the figure with.
export function errorMessage(error, marks, { locale, say }) {
  const years = error.kind === 'calendar_year';
  const number = (value) => (years ? value : wholeNumber(Number(value), locale));
  const plain = '1234.56';
  const written = figureAsWritten(plain, locale);
  const example = marks.decimal === '.' && marks.group === '' ? plain : say('example.twoForms', { written, plain });
  // A year given twice is a whole number the calculator read: it is named
  // as every year of repayment is.
  const nth = error.code === 'extra_repeated' ? say('year.number', { nth: Number(error.text) }) : '';
  return say(messageKey(error.code), {
    name: say(fieldNameKey(error.field)),
    text: error.text,
    nth,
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

// A plan as its sentences name it, from the figures the calculator took
// (answer.js figures): its rise as the reader writes it ('' for none: a
// rise of 0 is no rise) and whether it has extra payments.
export const noPlan = { rise: '', extras: false };
export function planOf(figures, locale) {
  const rise = figures.rise?.plain ?? '';
  return {
    rise: rise === '' || Number(rise) === 0 ? '' : numberAsWritten(rise, locale),
    extras: (figures.extra?.plain ?? '') !== '',
  };
}

// What a plan is measured against: the same plan without what makes it a
// plan (its rise, its extra payments, or both), so the base is named for
// what differs.
function baseOf(plan) {
  if (plan.rise !== '' && plan.extras) {
    return 'both';
  }
  return plan.rise !== '' ? 'rise' : 'extras';
}

// The payment that clears a debt in time, as a plan makes it: a first
// payment that rises by the plan's rise, a payment beside the extra
// payments, or the same payment every year. Each entry gives the key for
// a plan with a rise, with extra payments alone, and with neither.
const clearingKeys = {
  term: ['summary.firstPaymentWithin', 'summary.paymentBesideWithin', 'summary.paymentWithin'],
  line: ['line.wouldRepayRising', 'line.wouldRepayBeside', 'line.wouldRepay'],
  none: ['line.noneWouldRepayRising', 'line.noneWouldRepay', 'line.noneWouldRepay'],
  heading: ['heading.clearingRising', 'heading.clearingBeside', 'heading.clearing'],
  hint: ['hint.clearingRising', 'hint.clearingBeside', 'hint.clearing'],
  column: ['column.firstPayment', 'column.yearlyPayment', 'column.yearlyPayment'],
};
function clearingKey(kind, plan) {
  const [rising, beside, level] = clearingKeys[kind];
  if (plan.rise !== '') {
    return rising;
  }
  return plan.extras ? beside : level;
}

// A payment that clears of 0.00: the extra payments alone repay the debt.
const extrasAlone = (payment) => /^0\.00$/.test(payment);

// The clearing table's heading, hint and payment column for the plan.
export function clearingWords(plan, { say }) {
  const values = { rise: plan.rise };
  return {
    heading: say(clearingKey('heading', plan), values),
    hint: say(clearingKey('hint', plan), values),
    column: clearingKey('column', plan),
  };
}

// What the plan saves against the same plan without its rise or its extra
// payments, by what differs: in the years of repayment (sooner, later, as
// many) and in the interest (saved, none saved, more).
const savingsKeys = {
  rise: {
    term: 'summary.timeWithoutRise', interestTerm: 'summary.interestWithoutRise', never: 'line.neverWithoutRise',
    sooner: 'line.soonerWithoutRise', later: 'line.laterWithoutRise', same: 'line.sameYearsWithoutRise',
  },
  extras: {
    term: 'summary.timeWithoutExtras', interestTerm: 'summary.interestWithoutExtras', never: 'line.neverWithoutExtras',
    sooner: 'line.soonerWithoutExtras', later: 'line.laterWithoutExtras', same: 'line.sameYearsWithoutExtras',
  },
  both: {
    term: 'summary.timeWithoutBoth', interestTerm: 'summary.interestWithoutBoth', never: 'line.neverWithoutBoth',
    sooner: 'line.soonerWithoutBoth', later: 'line.laterWithoutBoth', same: 'line.sameYearsWithoutBoth',
  },
};
const savedYearsKeys = { sooner: 'summary.yearsSooner', later: 'summary.yearsLater', same: 'summary.sameYears' };
const savedInterestKeys = {
  saved: ['line.interestSaved', 'summary.interestSaved'],
  none: ['line.noInterestSaved', 'summary.noInterestSaved'],
  more: ['line.interestMore', 'summary.interestMore'],
};

// The plan's years less the other's, by their sign, and how far apart;
// its interest saved, by its sign ("-0.00" and "0.00" save nothing), and
// how much, without a sign.
function savings(summary, locale) {
  const years = Number(summary.yearsSaved);
  const interest = summary.interestSaved;
  let cost = 'saved';
  if (/^-?0\.00$/.test(interest)) {
    cost = 'none';
  } else if (interest.startsWith('-')) {
    cost = 'more';
  }
  return {
    when: (years > 0 && 'sooner') || (years < 0 && 'later') || 'same',
    count: Math.abs(years),
    cost,
    amount: readable(interest.replace(/^-/, ''), locale),
  };
}

// The chosen row in brief, as [term, text shown, the calculator's text]:
// what it costs, or what is left and what would repay it; the calendar
// year it ends in, where the first is known; with the payment that would
// repay it in the years asked, when they were. Each term names what its
// figure is, so that it reads alone. With a plan (planOf), the payment
// that would repay is the plan's first payment, and what the plan saves is
// against the same plan without what differs.
export function summaryEntries(summary, clearing, clearInYears, limits, words, plan = noPlan) {
  const { locale, say } = words;
  const amount = (text) => [readable(text, locale), text];
  // A payment that would repay: 0.00 says the extra payments alone do.
  const payment = (text) => (extrasAlone(text) && plan.extras ? [say('summary.extrasAlone'), text] : amount(text));
  const limit = limits.maxPaymentYears;
  const none = say('summary.noPayment');
  const within = (count) => say(clearingKey('term', plan), { count, rise: plan.rise });
  const entries = [];
  if (summary.outcome === 'repaid') {
    entries.push([say('summary.paymentYears'), summary.paymentYears, summary.paymentYears],
      [say('summary.total'), ...amount(summary.total)],
      [say('summary.interest'), ...amount(summary.interest)]);
  } else {
    const verdict = verdictWords(summary.outcome, summary.debtLeft, limits, words);
    entries.push([say('summary.outcome'), verdict, verdict],
      [say('summary.debtLeft', { count: limit }), ...amount(summary.debtLeft)],
      [within(limit), ...(summary.payment50 === '' ? [none, ''] : payment(summary.payment50))]);
  }
  // What a plan saves, where both it and the same plan without what
  // differs repay.
  if (summary.levelOutcome && summary.yearsSaved !== '') {
    const keys = savingsKeys[baseOf(plan)];
    const saved = savings(summary, locale);
    entries.push([say(keys.term), say(savedYearsKeys[saved.when], { count: saved.count }), summary.yearsSaved],
      [say(keys.interestTerm), say(savedInterestKeys[saved.cost][1], { amount: saved.amount }), summary.interestSaved]);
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
    const term = within(clearInYears);
    entries.push(clearing.verdict ? [term, none, clearing.verdict] : [term, ...payment(clearing.payment)]);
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

// A year of the schedule read out: "Year 5 (repayment): yearly payment 20.00, debt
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
    // Paid in all: the extra payments too, not the Paid column's sum.
    paid: readable(summary.total ?? schedule.paid ?? '', locale),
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
// they come to, or what becomes of its debt; what a plan saves; then, in a
// sentence of its own, the payment that would repay it in the years asked,
// when they were: under a plan, its first payment.
export function resultLine(summary, clearing, clearInYears, limits, words, plan = noPlan) {
  const { locale, say } = words;
  const [plain, byYear] = lineKeys[summary.outcome] ?? lineKeys.aborted;
  const line = say(summary.lastYear ? byYear : plain, {
    study: studyWords(summary.years, say),
    count: summary.outcome === 'repaid' ? summary.paymentYears : limits.maxPaymentYears,
    total: readable(summary.total ?? '', locale),
    debt: readable(summary.debtLeft ?? '', locale),
    year: summary.lastYear,
  });
  const sentences = [line, ...savingsSentences(summary, words, plan)];
  if (clearing !== null) {
    const values = { count: clearInYears, rise: plan.rise, payment: readable(clearing.payment, locale) };
    if (clearing.verdict) {
      sentences.push(say(clearingKey('none', plan), values));
    } else if (extrasAlone(clearing.payment) && plan.extras) {
      sentences.push(say('line.extrasRepay', values));
    } else {
      sentences.push(say(clearingKey('line', plan), values));
    }
  }
  return sentences.reduce((sentence, next) => say('join.sentences', { sentence, next }));
}

// What a plan (a rise or extra payments) saves against the same plan
// without what differs, as whole sentences: how much sooner or later it
// repays, then what it saves in interest or costs; that the other would
// never repay the debt; none without a plan, or where neither repays it.
export function savingsSentences(summary, { locale, say }, plan = noPlan) {
  if (!summary.levelOutcome) {
    return [];
  }
  const keys = savingsKeys[baseOf(plan)];
  if (summary.yearsSaved !== '') {
    const saved = savings(summary, locale);
    return [say(keys[saved.when], { count: saved.count }),
      say(savedInterestKeys[saved.cost][0], { amount: saved.amount })];
  }
  return summary.outcome === 'repaid' ? [say(keys.never)] : [];
}

// A list of years of repayment, each named as the language numbers a
// year ("9., 12. und 30." in German), joined as the language lists.
function yearList(years, { locale, say }) {
  return new Intl.ListFormat(locale, { type: 'conjunction' })
    .format(years.map((year) => say('year.number', { nth: year })));
}

// The extra payments a row never makes, its debt repaid before them, in
// one sentence that names their years; '' where it makes them all.
export function notMadeNote(summary, words) {
  if (!summary?.notMade?.length) {
    return '';
  }
  return words.say('note.notMade', { count: summary.notMade.length, years: yearList(summary.notMade, words) });
}

// The figures the calculator took (answer.js figures: { name: { plain } }),
// for a printed page, which shows no fields: each written as the reader
// writes numbers, with the years to repay the debt within and the first
// year of study where they were given, and the plan's rise and extra
// payments. A figure refused is not named.
export function figuresLine(figures, words) {
  const { locale, say } = words;
  const plain = (name) => figures[name]?.plain ?? '';
  if (['rate', 'loan', 'payment'].some((name) => plain(name) === '')) {
    return '';
  }
  const values = {
    rate: numberAsWritten(plain('rate'), locale),
    loan: numberAsWritten(plain('loan'), locale),
    payment: numberAsWritten(plain('payment'), locale),
    count: plain('clear_in'),
    // A calendar year as it is written, ungrouped.
    year: plain('start'),
  };
  const figuresSentence = plain('clear_in') ? say(plain('start') ? 'print.figuresWithinFrom' : 'print.figuresWithin', values)
    : say(plain('start') ? 'print.figuresFrom' : 'print.figures', values);
  return planSentences(plain('rise'), plain('extra'), words).reduce(
    (sentence, next) => say('join.sentences', { sentence, next }), figuresSentence);
}

// A plan's rise and extra payments for the printed page, from their plain
// forms ("2.5"; "2:1000,9:50"): a rise of 0 is no rise.
function planSentences(rise, extras, { locale, say }) {
  const sentences = [];
  if (rise !== '' && Number(rise) !== 0) {
    sentences.push(say('print.rise', { rise: numberAsWritten(rise, locale) }));
  }
  const items = (extras === '' ? [] : extras.split(',')).map((item) => item.split(':'))
    .map(([year, amount]) => say('print.extraItem', {
      amount: numberAsWritten(amount, locale), nth: say('year.number', { nth: Number(year) }),
    }));
  if (items.length > 0) {
    sentences.push(say('print.extras', { list: new Intl.ListFormat(locale, { type: 'conjunction' }).format(items) }));
  }
  return sentences;
}

// A difference of plan B less plan A as shown: the calculator's text
// grouped, with a plus sign where B has more.
export function differenceText(text, locale) {
  // No difference is written without a sign, whichever way it was rounded
  // to it ("-0.00").
  if (/^-?0(\.00)?$/.test(text)) {
    return readable(text.replace(/^-/, ''), locale);
  }
  const shown = readable(text, locale);
  return text.startsWith('-') ? shown : `+${shown}`;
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
