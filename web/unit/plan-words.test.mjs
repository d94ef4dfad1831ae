// What the page says about a plan (a rising payment, extra payments), in
// each of its languages: the status while a plan's field is refused, the
// first payment that would repay, what the plan is measured against, what
// it saves or costs, the extra payments never made, the printed figures,
// and the words the page uses for a plan throughout.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tickLabel } from '../chart-scale.js';
import { parseDescription } from '../contract.js';
import { catalogues, wordsFor } from '../language.js';
import { readable } from '../numbers.js';
import { openedState, pageView } from '../page-state.js';
import { clearingRows } from '../table-rows.js';
import {
  chartDescription, clearingWords, differenceText, errorMessage, figuresLine, noPlan, notMadeNote, planOf, readingNote, resultLine, summaryEntries,
} from '../words.js';

const { names } = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));
const limits = { maxPaymentYears: 50, maxRate: 30, maxAmount: 1e9, firstCalendarYear: 1900, lastCalendarYear: 2200,
  maxRise: 20, firstStudyYears: 4, lastStudyYears: 10 };
const locales = { en: 'en-US', de: 'de-DE', fr: 'fr-FR', es: 'es-ES' };
const languages = Object.fromEntries(Object.entries(locales).map(([code, locale]) => [code, wordsFor(code, locale)]));
const english = languages.en;

const summary = (values) => ({
  years: 4, outcome: 'repaid', paymentYears: '3', total: '5004.78', interest: '1004.78', debtLeft: '', payment50: '',
  lastYear: 0, yearsSaved: '', interestSaved: '', levelOutcome: '', notMade: [], ...values,
});
const rising = { rise: '2.5', extras: false };
const extrasOnly = { rise: '', extras: true };
const both = { rise: '2.5', extras: true };

test('a refused rise or extra payment has its own status, the three figures being good', () => {
  const full = openedState({ texts: { rate: '10', loan: '10', payment: '20' }, years: '', language: '' }, names, 'en');
  const refused = { code: 'not_a_number', text: 'x', low: '0', high: '20' };
  const answer = (errors) => ({ errors, figures: {}, rows: [], summary: null });
  const cases = [
    [{ rise: refused }, 'status.riseRefused'],
    [{ extra: refused }, 'status.extraRefused'],
    [{ rise: refused, extra: refused }, 'status.planRefused'],
    [{ rise: refused, start: refused }, 'status.optionalRefused'],
    // A figure refused is what the status names first.
    [{ rise: refused, rate: refused }, 'status.allGood'],
  ];
  for (const [errors, status] of cases) {
    assert.equal(pageView(full, answer(errors), names).status, status, Object.keys(errors).join(' '));
  }
  // Each says what it is about, not the three figures.
  for (const [code, catalogue] of Object.entries(catalogues)) {
    const texts = ['status.riseRefused', 'status.extraRefused', 'status.planRefused'].map((key) => catalogue[key]);
    assert.equal(new Set([...texts, catalogue['status.allGood']]).size, 4, code);
  }
});

// Rate 10, loan 10, 4 years of study (51.05 at graduation), repaid within
// 10 years by 630.46 rising 2.5 %: the first payment, below a level
// payment's, is what the page names.
test('with a rise, the payment that would repay is the first one, rising by the rise, in every language', () => {
  const clearing = { payment: '630.46', verdict: '' };
  const expected = {
    en: 'A first yearly payment of 630.46, rising by 2.5% a year, would repay the loan within 10 years.',
    de: 'Eine erste jährliche Rate von 630,46 würde bei einer Steigerung um 2,5\u00a0% pro Jahr den Kredit innerhalb von 10 Jahren tilgen.',
    fr: 'Une première annuité de 630,46, en progression de 2,5\u202f% par an, rembourserait le prêt en 10 ans.',
    es: 'Una primera cuota anual de 630,46, con un incremento del 2,5\u00a0% anual, amortizaría el préstamo en 10 años.',
  };
  for (const [code, words] of Object.entries(languages)) {
    const plan = planOf({ rise: { plain: '2.5' }, extra: { plain: '' } }, words.locale);
    assert.ok(resultLine(summary({}), clearing, '10', limits, words, plan).endsWith(expected[code]), code);
  }
  // A rise of 0 is no plan: the level payment's words.
  assert.deepEqual(planOf({ rise: { plain: '0' } }, 'en-US'), noPlan);
  assert.match(resultLine(summary({}), clearing, '10', limits, english, noPlan), /A yearly payment of 630\.46 would/);
  // Extra payments alone: a payment beside them; one of 0.00, none at all.
  assert.match(resultLine(summary({}), clearing, '10', limits, english, extrasOnly),
    /A yearly payment of 630\.46, with the extra payments, would repay the loan within 10 years\.$/);
  assert.match(resultLine(summary({}), { payment: '0.00', verdict: '' }, '48', limits, english, extrasOnly),
    /The extra payments alone would repay the loan within 48 years, with no yearly payment\.$/);
  assert.match(resultLine(summary({}), { payment: '', verdict: 'x' }, '2', limits, english, rising),
    /No first yearly payment in whole cents, rising by 2\.5% a year, would repay the loan within 2 years\.$/);
});

test('a rising plan\'s row not repaid: the summary\'s payment within 50 years is the plan\'s first payment', () => {
  const notRepaid = summary({ outcome: 'aborted', paymentYears: '', total: '', debtLeft: '12.50', payment50: '630.46' });
  const terms = {
    en: 'First yearly payment, rising by 2.5% a year, that would repay the debt at graduation within 50 years',
    de: 'Erste jährliche Rate, die bei einer Steigerung um 2,5\u00a0% pro Jahr den Kredit innerhalb von 50 Jahren tilgen würde',
    fr: 'Première annuité, en progression de 2,5\u202f% par an, qui rembourserait le prêt en 50 ans',
    es: 'Primera cuota anual, con un incremento del 2,5\u00a0% anual, que amortizaría el préstamo en 50 años',
  };
  for (const [code, words] of Object.entries(languages)) {
    const plan = planOf({ rise: { plain: '2.5' } }, words.locale);
    const entries = summaryEntries(notRepaid, null, '', limits, words, plan);
    assert.deepEqual(entries[2], [terms[code], readable('630.46', words.locale), '630.46'], code);
  }
  // Asked for 10 years, the same first payment's words.
  const entries = summaryEntries(summary({}), { payment: '7.57', verdict: '' }, '10', limits, english, rising);
  assert.deepEqual(entries.at(-1),
    ['First yearly payment, rising by 2.5% a year, that would repay the debt at graduation within 10 years', '7.57',
      '7.57']);
  // The extra payments alone repay it: said so, the figure kept.
  assert.deepEqual(summaryEntries(summary({}), { payment: '0.00', verdict: '' }, '48', limits, english, extrasOnly)
    .at(-1), ['Yearly payment that, with the extra payments, would repay the debt at graduation within 48 years',
    'None needed: the extra payments alone would repay it', '0.00']);
});

test('the clearing table names the first payment in its heading, hint and column, and 0.00 as none needed', () => {
  for (const [code, words] of Object.entries(languages)) {
    const level = clearingWords(noPlan, words);
    const risingWords = clearingWords({ rise: '2,5', extras: false }, words);
    assert.equal(level.heading, words.say('heading.clearing'), code);
    assert.notEqual(risingWords.heading, level.heading, code);
    assert.ok(risingWords.heading.includes('2,5') && risingWords.hint.includes('2,5'), code);
    assert.equal(risingWords.column, 'column.firstPayment', code);
  }
  const rows = clearingRows([{ years: 4, debt: '51.05', payment: '0.00', paymentYears: '48', total: '60.00',
    verdict: '' }], english, extrasOnly);
  assert.deepEqual(rows[0].slice(2, 3).map((cell) => [cell.label, cell.shown, cell.value]),
    [['Yearly payment', 'None needed: the extra payments alone repay it', '0.00']]);
  const risingRows = clearingRows([{ years: 4, debt: '51.05', payment: '630.46', paymentYears: '10',
    total: '7000.00', verdict: '' }], english, rising);
  assert.deepEqual([risingRows[0][2].label, risingRows[0][2].shown], ['First yearly payment', '630.46']);
});

// What a plan saves, by the base it is measured against, in each
// language, for each kind of difference in years and in interest.
const saving = (yearsSaved, interestSaved) => summary({ levelOutcome: 'repaid', yearsSaved, interestSaved });
const line = (values, words, plan) => resultLine(values, null, '', limits, words, plan);

test('what a plan saves is measured against the same plan without what differs', () => {
  const cases = [
    [rising, 'Repaid 2 years sooner than under the same plan without the rise.'],
    [extrasOnly, 'Repaid 2 years sooner than under the same plan without the extra payments.'],
    [both, 'Repaid 2 years sooner than under the same plan without the rise and the extra payments.'],
  ];
  for (const [plan, sentence] of cases) {
    assert.ok(line(saving('2', '140.44'), english, plan).includes(sentence), sentence);
    assert.doesNotMatch(line(saving('2', '140.44'), english, plan), /same payment every year/);
  }
  assert.match(line(summary({ levelOutcome: 'growing' }), english, extrasOnly),
    /The same plan without the extra payments would not repay the debt\.$/);
});

test('no interest saved and more interest are said as such, later years as later, never a minus sign', () => {
  const cases = [
    ['0', '0.00', 'Repaid in as many years as under the same plan without the rise. The plan saves no interest.'],
    ['0', '-0.00', 'Repaid in as many years as under the same plan without the rise. The plan saves no interest.'],
    ['1', '-0.07', 'Repaid 1 year sooner than under the same plan without the rise. The plan costs 0.07 more in'
      + ' interest.'],
    ['-2', '-1234.56', 'Repaid 2 years later than under the same plan without the rise. The plan costs 1,234.56 more'
      + ' in interest.'],
    ['-1', '3.00', 'Repaid 1 year later than under the same plan without the rise. The plan saves 3.00 in interest.'],
  ];
  for (const [years, interest, expected] of cases) {
    assert.ok(line(saving(years, interest), english, rising).endsWith(expected), `${years} ${interest}`);
  }
  for (const [code, words] of Object.entries(languages)) {
    for (const [years, interest] of cases) {
      const said = [line(saving(years, interest), words, rising),
        ...summaryEntries(saving(years, interest), null, '', limits, words, rising).slice(3).map(([, shown]) => shown)];
      for (const text of said) {
        assert.doesNotMatch(text, /-\d|−\d/, `${code} ${years} ${interest}: ${text}`);
        assert.doesNotMatch(text, /\b0[.,]00\b/, `${code} ${years} ${interest}: ${text}`);
      }
    }
  }
  assert.deepEqual(summaryEntries(saving('-2', '-0.07'), null, '', limits, english, rising).slice(3)
    .map(([, shown, value]) => [shown, value]), [['2 years later', '-2'], ['0.07 more', '-0.07']]);  // Nor in plan B less plan A, where a difference rounds to nothing.
  assert.deepEqual(['-0.00', '0.00', '-0', '-0.07', '0.07'].map((text) => differenceText(text, english)),
    ['0.00', '0.00', '0', '-0.07', '+0.07']);
});

test('each language\'s plural of years sooner and later, and its interest term apart from its years term', () => {
  const expected = {
    en: [['1 year sooner', '2 years sooner'], ['1 year later', '2 years later']],
    de: [['1 Jahr früher', '2 Jahre früher'], ['1 Jahr später', '2 Jahre später']],
    fr: [['1 an plus tôt', '2 ans plus tôt'], ['1 an plus tard', '2 ans plus tard']],
    es: [['1 año antes', '2 años antes'], ['1 año después', '2 años después']],
  };
  for (const [code, words] of Object.entries(languages)) {
    const shown = (years) => summaryEntries(saving(years, '1.00'), null, '', limits, words, rising)[3][1];
    assert.deepEqual([[shown('1'), shown('2')], [shown('-1'), shown('-2')]], expected[code], code);
    // The same plurals in the answer line.
    assert.ok(line(saving('2', '1.00'), words, rising).includes(expected[code][0][1]), code);
    assert.ok(line(saving('-1', '1.00'), words, rising).includes(expected[code][1][0]), code);
    for (const plan of [rising, extrasOnly, both]) {
      const [years, interest] = summaryEntries(saving('2', '1.00'), null, '', limits, words, plan).slice(3);
      assert.notEqual(years[0], interest[0], code);
      assert.notEqual(years[1], interest[1], code);
    }
  }
});

test('the note of the extra payments never made is one sentence naming their years as the language lists them', () => {
  const expected = {
    en: '3 extra payments, in years 9, 12, and 30 of repayment, are not made, as the debt is already repaid by then.',
    de: 'Im 9., 12. und 30. Tilgungsjahr entfallen 3 Sondertilgungen, da der Kredit dann bereits getilgt ist.',
    fr: 'En 9e, 12e et 30e années de remboursement, 3 remboursements anticipés ne sont pas effectués, le prêt'
      + ' étant déjà remboursé.',
    es: 'No se realizan 3 amortizaciones anticipadas, las de los años 9, 12 y 30 de amortización, porque para'
      + ' entonces el préstamo ya está amortizado.',
  };
  for (const [code, words] of Object.entries(languages)) {
    assert.equal(notMadeNote(summary({ notMade: [9, 12, 30] }), words), expected[code], code);
    // One sentence: no colon or semicolon, and its only full stop at the
    // end (German ordinals have theirs: "9.").
    const note = notMadeNote(summary({ notMade: [9] }), words);
    assert.ok(note.endsWith('.') && !/[:;]|\D\.\s/u.test(note), `${code}: ${note}`);
  }
});

// A repayment year's number, worded one way in each language: the note of
// payments never made, the printed extra payments and the message of a
// year given twice all say the 9th year of repayment alike.
test('one wording of a year of repayment\'s number in each language', () => {
  const ninth = { en: 'year 9 of repayment', de: '9. Tilgungsjahr', fr: '9e année de remboursement',
    es: 'año 9 de amortización' };
  for (const [code, words] of Object.entries(languages)) {
    const texts = [
      notMadeNote(summary({ notMade: [9] }), words),
      figuresLine({ rate: { plain: '5' }, loan: { plain: '10' }, payment: { plain: '20' }, extra: { plain: '9:50' } },
        words),
      errorMessage({ field: 'extra', code: 'extra_repeated', text: '9', low: '1', high: '50' },
        { decimal: '.', group: ',' }, words),
    ];
    for (const text of texts) {
      assert.ok(text.includes(ninth[code]), `${code}: ${text}`);
    }
  }
});

test('the printed extra payments read naturally in French: the amount, then its year', () => {
  const taken = { rate: { plain: '5' }, loan: { plain: '10' }, payment: { plain: '20' },
    extra: { plain: '2:1000,9:50' } };
  assert.ok(figuresLine(taken, languages.fr).endsWith('Remboursements anticipés\u00a0: 1\u202f000 en 2e année de'
    + ' remboursement et 50 en 9e année de remboursement.'));
  // The rise and the figures the reader's way.
  assert.match(figuresLine({ ...taken, rate: { plain: '10.5' }, rise: { plain: '2.5' } }, languages.fr),
    /^Taux d’intérêt\u00a0: 10,5\u202f% par an.*L’annuité augmente de 2,5\u202f% par an\./u);
});

test('how the loan is worked out tells the rise and the extra payments, in every language', () => {
  const words = {
    en: [/rise/, /rounded to whole cents/, /extra payment/, /not made/],
    de: [/Steigerung/, /ganze Cent gerundet/, /Sondertilgung/, /entfällt/],
    fr: [/progression/, /arrondie au centime/, /remboursement anticipé/, /n’est pas effectué/],
    es: [/incremento/, /redondeada a céntimos enteros/, /amortización anticipada/, /no se realiza/],
  };
  for (const [code, patterns] of Object.entries(words)) {
    for (const pattern of patterns) {
      assert.match(catalogues[code]['how.text'], pattern, code);
    }
  }
});

test('English writes typographic quotes and apostrophes in every text', () => {
  for (const [key, text] of Object.entries(catalogues.en)) {
    for (const form of typeof text === 'object' ? Object.values(text) : [text]) {
      assert.doesNotMatch(form, /['"]/, `en ${key}: ${form}`);
    }
  }
  assert.doesNotMatch(readFileSync(new URL('../index.html', import.meta.url), 'utf8')
    .replace(/<[^>]*>/g, '').replace(/<!--.*?-->/gs, ''), /['"]/);
});

test('Spanish groups four digits one way in the table, the chart, the notes and the examples', () => {
  const spanish = languages.es;
  assert.equal(readable('1000.00', spanish.locale), '1.000,00');
  assert.equal(tickLabel(1000, spanish.locale), '1.000');
  assert.equal(readingNote({ plain: '1000', differ: true }, spanish), 'se interpreta como 1.000,00');
  assert.match(errorMessage({ field: 'rate', code: 'not_a_number', text: 'x', low: '0', high: '30' },
    { decimal: ',', group: '.' }, spanish), /escríbalo como 1\.234,56 o 1234\.56/);
  assert.match(figuresLine({ rate: { plain: '5' }, loan: { plain: '1000' }, payment: { plain: '2000' } }, spanish),
    /importe prestado por año de estudio: 1\.000; cuota anual tras terminar los estudios: 2\.000\./);
});

// The worked plan (rate 10, loan 10, 20 rising 2.5 %, 10 extra in year 2
// of repayment): 50.70 in the Paid column and 10.00 extra, 60.70 paid in
// all, which is what the chart's description says in every language.
test('the chart says what was paid in all, the extra payments too', () => {
  const years = [11, 23.1, 36.41, 51.05, 36.16, 9.27, 0].map((debt, index) => ({
    year: index + 1, calendar: 0, debt: debt.toFixed(2), debtValue: debt,
  }));
  for (const [code, words] of Object.entries(languages)) {
    const said = chartDescription({ years, paid: '50.70', extra: '10.00' }, summary({ total: '60.70' }), limits, words);
    assert.ok(said.includes(readable('60.70', words.locale)), `${code}: ${said}`);
    assert.ok(!said.includes(readable('50.70', words.locale)), `${code}: ${said}`);
  }
});
