// A plan's extra payments and rise on the page, without the page: their
// rows and their text, the address, a person's steps, and what the page
// says of what the plan saves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { addressFor, readAddress } from '../address.js';
import { parseDescription } from '../contract.js';
import { addressExtras, extraRows, extraText, extrasFromAddress } from '../extra-rows.js';
import { wordsFor } from '../language.js';
import { figureAsWritten } from '../numbers.js';
import { extraAdded, extraFields, extraRemoved, extraTyped, openedState, typed } from '../page-state.js';
import { scheduleRows } from '../table-rows.js';
import {
  errorMessage, extraLimitTexts, figuresLine, limitTexts, notMadeNote, resultLine, savingsSentences, summaryEntries,
  yearReadout,
} from '../words.js';

const { names, fields } = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));
const opened = (search, code = 'en') => openedState(readAddress(search, names), names, code);
const english = wordsFor('en', 'en-US');
const german = wordsFor('de', 'de-DE');
const limits = { maxPaymentYears: 50, maxRate: 30, maxAmount: 1e9, firstCalendarYear: 1900, lastCalendarYear: 2200,
  maxRise: 20, firstStudyYears: 4, lastStudyYears: 10 };

test('the extra payments\' text, its rows and the address\'s form, each from the other', () => {
  assert.deepEqual(extraRows(''), []);
  assert.deepEqual(extraRows('2\t1.000,5\n\t\n9'), [['2', '1.000,5'], ['', ''], ['9', '']]);
  // A tab or line break inside a year or an amount stands as its picture,
  // for the calculator to refuse: it never splits a row, and is never
  // dropped.
  assert.equal(extraText([['2', '1.000,5'], ['', ''], ['9\t', '5\n0\r']]), '2\t1.000,5\n\t\n9\u2409\t5\u240a0\u240d');
  assert.equal(addressExtras('2\t1000.5\n\t \n9\t'), '2:1000.5,9');
  assert.equal(extrasFromAddress('2:1000.5,9'), '2\t1000.5\n9\t');
  assert.equal(extrasFromAddress(''), '');
  for (const text of ['2\t1000.5\n9\t50', '1\t0.125', '50\t7']) {
    assert.equal(extrasFromAddress(addressExtras(text)), text);
  }
});

test('the address\'s extra payments: every extra= read, a control character kept, a long list cut when edited', () => {
  // A tab inside a payment (2<TAB>3:6) is no year 23: it stays, pictured,
  // for the calculator to refuse.
  assert.equal(readAddress('?extra=2%093:6', names).texts.extra, '2\u24093\t6');
  assert.equal(readAddress('?extra=2%0A3:6', names).texts.extra, '2\u240a3\t6');
  // A second extra= adds its payments; none is dropped.
  assert.equal(readAddress('?extra=2:10&extra=9:5', names).texts.extra, '2\t10\n9\t5');
  assert.equal(readAddress('?extra=2:10&extra=&extra=9:5', names).texts.extra, '2\t10\n9\t5');
  // 100,000 commas: the text stands whole, for the calculator's message,
  // but at most a plan's 50 rows are shown, and once one is edited only
  // those stay.
  const long = opened(`?rate=1&extra=${','.repeat(100000)}`);
  assert.equal(long.texts.extra.split('\n').length, 100001);
  assert.equal(extraFields(long).length, 50);
  const edited = extraTyped(long, 0, 0, '3', (plain) => plain);
  assert.equal(edited.texts.extra.split('\n').length, 50);
  assert.equal(extraFields(extraAdded(edited, (plain) => plain)).length, 50);
  // Plan B's rows the same way, by their field's name.
  const planB = opened('?extra_b=2:10,9:5');
  assert.deepEqual(extraFields(planB, 'extra_b'), [['2', '10'], ['9', '5']]);
  assert.deepEqual(extraFields(extraRemoved(planB, 0, (plain) => plain, 'extra_b'), 'extra_b'), [['9', '5']]);
  assert.deepEqual(extraFields(planB), []);
});

test('the address keeps the plan: the calculator\'s plain forms once read, the address\'s own text until then', () => {
  const address = readAddress('?rate=5&loan=1000&payment=1200&rise=2.5&extra=2:1000.5,9:50', names);
  assert.deepEqual(address.texts, {
    rate: '5', loan: '1000', payment: '1200', rise: '2.5', extra: '2\t1000.5\n9\t50',
  });
  const texts = { ...address.texts, extra: '2\t1.000,5\n\t\n9\t50' };
  const figures = { extra: { plain: '2:1000.5,9:50' }, rise: { plain: '2.5' } };
  assert.equal(addressFor({ texts, fromAddress: {}, figures, years: '4' }, names),
    '?rate=5&loan=1000&payment=1200&rise=2.5&extra=2:1000.5,9:50&years=4');
  // Not read (a year twice): as typed, in the address's form.
  assert.equal(addressFor({ texts: { ...texts, extra: '2\t5\n2\t6' }, fromAddress: {}, figures: {}, years: '' },
    names), '?rate=5&loan=1000&payment=1200&rise=2.5&extra=2:5,2:6');
  assert.equal(addressFor({ texts: address.texts, fromAddress: { extra: true }, figures: {}, years: '' }, names),
    '?rate=5&loan=1000&payment=1200&rise=2.5&extra=2:1000.5,9:50');
});

test('extra payments added, typed and removed, those of the address first written the reader\'s way', () => {
  const written = (plain) => figureAsWritten(plain, 'de-DE');
  let state = opened('?rate=5&loan=1000&payment=1200&extra=2:1000.5,9:50', 'de');
  assert.deepEqual(extraFields(state), [['2', '1000.5'], ['9', '50']]);
  assert.equal(state.fromAddress.extra, true);
  state = extraAdded(state, written);
  // 1000.5 would read as 10005 in German: it is now the reader's 1.000,50.
  assert.deepEqual(extraFields(state), [['2', '1.000,50'], ['9', '50,00'], ['', '']]);
  assert.equal(state.fromAddress.extra, undefined);
  state = extraTyped(state, 2, 0, '3', written);
  state = extraTyped(state, 2, 1, '1.234,5', written);
  assert.deepEqual(extraFields(state), [['2', '1.000,50'], ['9', '50,00'], ['3', '1.234,5']]);
  state = extraRemoved(state, 0, written);
  assert.deepEqual(extraFields(state), [['9', '50,00'], ['3', '1.234,5']]);
  assert.equal(state.texts.extra, '9\t50,00\n3\t1.234,5');
  state = extraRemoved(extraRemoved(state, 1, written), 0, written);
  assert.deepEqual(extraFields(state), []);
  assert.equal(state.texts.extra, '');
  // Amounts typed by the reader stay as they are; of the address's, only
  // a plain figure is written the reader's way.
  const typedPlain = typed(opened('?rate=1'), 'extra', '2\t50');
  assert.deepEqual(extraFields(extraAdded(typedPlain, written)), [['2', '50'], ['', '']]);
  const odd = opened('?extra=2:7x,3: 50,4:1e3');
  assert.deepEqual(extraFields(extraRemoved(odd, 9, written)), [['2', '7x'], ['3', '50,00'], ['4', '1e3']]);
  // Typed over, a text is the reader's as any field's is.
  assert.equal(typed(opened('?extra=2:5'), 'extra', '2\t6').fromAddress.extra, undefined);
});

// The summary's records as answer.js gives them.
const summary = (values) => ({
  years: 4, outcome: 'repaid', paymentYears: '3', total: '5004.78', interest: '1004.78', debtLeft: '', payment50: '',
  lastYear: 0, yearsSaved: '', interestSaved: '', levelOutcome: '', notMade: [], ...values,
});

test('what a plan saves, in sentences and in the summary, where both it and the plan without it repay', () => {
  const rising = { rise: '2.5', extras: false };
  const said = (values) => savingsSentences(summary(values), english, rising).join(' ');
  assert.equal(said({}), '');
  assert.equal(said({ levelOutcome: 'repaid', yearsSaved: '3', interestSaved: '1234.56' }),
    'Repaid 3 years sooner than under the same plan without the rise. The plan saves 1,234.56 in interest.');
  assert.equal(said({ levelOutcome: 'repaid', yearsSaved: '1', interestSaved: '0.50' }),
    'Repaid 1 year sooner than under the same plan without the rise. The plan saves 0.50 in interest.');
  assert.equal(said({ levelOutcome: 'repaid', yearsSaved: '0', interestSaved: '12.00' }),
    'Repaid in as many years as under the same plan without the rise. The plan saves 12.00 in interest.');
  assert.equal(said({ levelOutcome: 'growing' }), 'The same plan without the rise would not repay the debt.');
  assert.equal(said({ outcome: 'aborted', levelOutcome: 'aborted' }), '');
  const saving = summary({ levelOutcome: 'repaid', yearsSaved: '2', interestSaved: '140.44' });
  assert.equal(resultLine(saving, null, '', limits, english, rising),
    '4 years of study: repaid in 3 years, 5,004.78 paid. Repaid 2 years sooner than under the same plan without the '
    + 'rise. The plan saves 140.44 in interest.');
  assert.deepEqual(summaryEntries(saving, null, '', limits, english, rising).slice(3), [
    ['Time to repay, compared with the same plan without the rise', '2 years sooner', '2'],
    ['Interest, compared with the same plan without the rise', '140.44 saved', '140.44'],
  ]);
  assert.equal(summaryEntries(summary({}), null, '', limits, english).length, 3);
});

test('a year\'s extra payment is read out beside its payment, in every language', () => {
  // The worked plan's second year of repayment: 20.50 and the extra 10.
  const year = { year: 6, calendar: 0, phase: 'repayment', paid: '20.50', extra: '10.00', debt: '9.27' };
  const cases = [
    ['en', 'en-US', year, 'Year 6 (repayment): yearly payment 20.50 and an extra payment of 10.00, debt 9.27'],
    ['en', 'en-US', { ...year, calendar: 2031 }, '2031 (repayment): yearly payment 20.50 and an extra payment of 10.00, debt 9.27'],
    ['de', 'de-DE', year, '6. Jahr (Tilgung): Rate 20,50 und Sondertilgung 10,00, Schuldenstand 9,27'],
    ['fr', 'fr-FR', year,
      '6e année (remboursement)\u00a0: annuité 20,50 et remboursement anticipé 10,00, capital restant dû 9,27'],
    ['es', 'es-ES', { ...year, calendar: 2031 },
      '2031 (fase de amortización): cuota 20,50 y amortización anticipada 10,00, deuda pendiente 9,27'],
    // A year without one says nothing of it.
    ['en', 'en-US', { ...year, extra: '' }, 'Year 6 (repayment): yearly payment 20.50, debt 9.27'],
  ];
  for (const [code, locale, given, expected] of cases) {
    assert.equal(yearReadout(given, wordsFor(code, locale)), expected, `${code} ${given.calendar}`);
  }
});

test('the extra payments never made, named by their years in the reader\'s language', () => {
  assert.equal(notMadeNote(summary({}), english), '');
  assert.equal(notMadeNote(summary({ notMade: [9] }), english),
    '1 extra payment, in year 9 of repayment, is not made, as the debt is already repaid by then.');
  assert.equal(notMadeNote(summary({ notMade: [9, 12, 30] }), english),
    '3 extra payments, in years 9, 12, and 30 of repayment, are not made, as the debt is already repaid by then.');
  assert.equal(notMadeNote(summary({ notMade: [9, 12] }), german),
    'Im 9. und 12. Tilgungsjahr entfallen 2 Sondertilgungen, da der Kredit dann bereits getilgt ist.');
});

test('a plan\'s messages, each from its code', () => {
  const message = (code, text, low, high, field = 'extra') => errorMessage({ field, code, text, low, high },
    { decimal: '.', group: ',' }, english);
  assert.equal(message('too_many_decimals', '2.345', '0', '20', 'rise'),
    'The yearly rise can have at most two decimal places: “2.345”');
  assert.equal(message('extra_year', '51', '1', '50'),
    'The year of an extra payment must be a whole number from 1 to 50: “51”');
  assert.equal(message('extra_repeated', '3', '1', '50'),
    'Two extra payments in year 3 of repayment: give at most one for each year of repayment');
  assert.equal(message('extra_incomplete', '3', '1', '50'), 'An extra payment needs a year of repayment and an amount');
  assert.equal(message('negative', '-5', '0', '1000000000'), 'An extra payment cannot be negative: “-5”');
  assert.equal(message('above_limit', '30', '0', '20', 'rise'), 'The yearly rise must be at most 20: “30”');
});

test('the printed page names the plan, and the limits over its fields', () => {
  const taken = { rate: { plain: '5' }, loan: { plain: '1000' }, payment: { plain: '1200' }, rise: { plain: '2.5' },
    extra: { plain: '2:1000,9:50.5' } };
  assert.equal(figuresLine(taken, english), 'Interest rate 5% a year; 1,000 borrowed each year of study; a yearly '
    + 'payment of 1,200 after graduation. The yearly payment rises by 2.5% a year. Extra payments: 1,000 in year 2 of '
    + 'repayment and 50.5 in year 9 of repayment.');
  assert.equal(figuresLine(taken, german), 'Zinssatz: 5\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 1.000; jährliche '
    + 'Rate nach dem Studienabschluss: 1.200. Die jährliche Rate steigt um 2,5\u00a0% pro Jahr. Sondertilgungen: 1.000 im '
    + '2. Tilgungsjahr und 50,5 im 9. Tilgungsjahr.');
  // No rise (or one of 0), no extra payments: nothing said of a plan.
  for (const none of [{}, { rise: { plain: '0' }, extra: { plain: '' } }]) {
    assert.doesNotMatch(figuresLine({ ...taken, rise: undefined, extra: undefined, ...none }, english), /rises|Extra/);
  }
  const shown = limitTexts(fields, english);
  assert.equal(shown.rise, 'optional, 0 to 20');
  assert.equal(shown.extra, 'optional');
  // Each of an extra payment's fields has its own limits over it.
  assert.deepEqual(extraLimitTexts(limits, english), { year: '1 to 50', amount: '0 to 1,000,000,000' });
  assert.deepEqual(extraLimitTexts(limits, german), { year: '1 bis 50', amount: '0 bis 1.000.000.000' });
});

test('a schedule with extra payments has their column, and its closing rows span it', () => {
  const year = (values) => ({ year: 5, phase: 'repayment', borrowed: '', paid: '300.00', debt: '500.00', debtValue: 500,
    calendar: 0, extra: '', ...values });
  const schedule = { years: [year({ extra: '200.00' }), year({ year: 6 })], borrowed: '1000.00', paid: '800.00',
    extraTotal: '200.00', interest: '0.00', verdict: '', extras: true };
  const shown = scheduleRows(schedule, summary({}), limits, english);
  assert.deepEqual(shown.years[0].cells.map((cell) => cell.shown), ['5', 'repayment', '', '300.00', '200.00', '500.00']);
  assert.equal(shown.years[0].cells[4].label, 'Extra payment');
  assert.equal(shown.years[0].cells[4].short, 'Extra');
  assert.deepEqual(shown.totals.map((cell) => [cell.label, cell.shown, cell.attributes.class]), [
    ['Borrowed', '1,000.00', undefined], ['Paid', '800.00', undefined], ['Extra payment', '200.00', undefined],
    ['Debt', '', 'empty']]);
  assert.equal(shown.closing.interest.attributes.colspan, '3');
  const level = scheduleRows({ ...schedule, extras: false }, summary({}), limits, english);
  assert.equal(level.years[0].cells.length, 5);
  assert.equal(level.closing.interest.attributes.colspan, '2');
  const notRepaid = scheduleRows({ ...schedule, verdict: 'x' }, summary({ outcome: 'growing' }), limits, english);
  assert.equal(notRepaid.closing.verdict.attributes.colspan, '6');
});
