// Every sentence the page builds, whole, in each of its languages: the
// answer line under the fields, the summary's terms and figures, the
// chart's description and its year read out, the figures for print and
// plan B against plan A; for 0, 1, 2, 5 and 21 years, for nothing and for
// a four-digit amount, with years by their number and by the calendar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { wordsFor } from '../language.js';
import {
  chartDescription, comparisonLine, figuresLine, resultLine, summaryEntries, yearReadout,
} from '../words.js';

const limits = {
  firstStudyYears: 4, lastStudyYears: 10, maxPaymentYears: 50, maxRate: 30, maxAmount: 1e9, firstCalendarYear: 1900,
  lastCalendarYear: 2200,
};
// The same with another number of years of repayment allowed.
const allowing = (maxPaymentYears) => ({ ...limits, maxPaymentYears });
const none = { payment: '', verdict: 'No payment in whole cents repays it.' };
const repaying = { payment: '1234.56', verdict: '' };

// A schedule of the debts at the end of each year, the first years of
// study, by number or from a first calendar year.
const schedule = (debts, { from = 0, paid = '' } = {}) => ({
  years: debts.map((debt, index) => ({
    year: index + 1, calendar: from ? from + index : 0, debt, debtValue: Number(debt),
  })),
  paid,
});
const rising = ['250.00', '500.00', '750.00', '1234.56'];
const repeated = (count, debt) => Array.from({ length: count }, () => debt);

// Plan B against plan A over 4 years of study.
const plan = (outcome, paymentYears = '', total = '') => ({ outcome, paymentYears, total, interest: '' });
const bothRepaid = (yearsLess, interestLess) => ({
  years: 4, a: plan('repaid', '5', '1234.56'), b: plan('repaid', '4', '0.00'), yearsLess, totalLess: '', interestLess,
});
const notBoth = (a, b) => ({ years: 4, a, b, yearsLess: '', totalLess: '', interestLess: '' });

// The figures the calculator took, by their plain forms, as answer.js
// gives them.
const taken = (plain) => Object.fromEntries(Object.entries(plain).map(([name, text]) => [name, { plain: text }]));

// Each case by its name: what the page makes of it in a language's words.
const cases = {
  'line, repaid in 0 years': (words) => resultLine({ years: 4, outcome: 'repaid', paymentYears: '0', total: '0.00',
    lastYear: 0 }, null, '', limits, words),
  'line, repaid in 1 year by 2031, a payment that would repay within 1': (words) => resultLine({ years: 4,
    outcome: 'repaid', paymentYears: '1', total: '1234.56', lastYear: 2031 }, repaying, '1', limits, words),
  'line, repaid in 21 years, no payment within 2': (words) => resultLine({ years: 10, outcome: 'repaid',
    paymentYears: '21', total: '1234.56', lastYear: 0 }, none, '2', limits, words),
  'line, not repaid in 21 years by 2050, a payment within 5': (words) => resultLine({ years: 5, outcome: 'aborted',
    debtLeft: '1234.56', lastYear: 2050 }, repaying, '5', allowing(21), words),
  'line, not repaid in 1 year': (words) => resultLine({ years: 4, outcome: 'aborted', debtLeft: '1234.56',
    lastYear: 0 }, null, '', allowing(1), words),
  'line, growing until 2079, no payment within 21': (words) => resultLine({ years: 6, outcome: 'growing',
    debtLeft: '1234.56', lastYear: 2079 }, none, '21', limits, words),
  'line, steady': (words) => resultLine({ years: 4, outcome: 'steady', debtLeft: '1234.56', lastYear: 0 }, null, '',
    limits, words),
  'line, steady until 2079': (words) => resultLine({ years: 4, outcome: 'steady', debtLeft: '1234.56',
    lastYear: 2079 }, null, '', limits, words),

  'summary, repaid in 1 year by 2030, a payment within 1': (words) => summaryEntries({ years: 4, outcome: 'repaid',
    paymentYears: '1', total: '1234.56', interest: '0.00', lastYear: 2030 }, repaying, '1', limits, words)
    .map(([term, shown]) => [term, shown]),
  'summary, not repaid in 21 years by 2050, no payment within 21 nor 5': (words) => summaryEntries({ years: 4,
    outcome: 'aborted', debtLeft: '1234.56', payment50: '', lastYear: 2050 }, none, '5', allowing(21), words)
    .map(([term, shown]) => [term, shown]),
  'summary, growing, a payment within 1': (words) => summaryEntries({ years: 4, outcome: 'growing',
    debtLeft: '1234.56', payment50: '1234.56', lastYear: 0 }, null, '', allowing(1), words)
    .map(([term, shown]) => [term, shown]),
  'summary, steady until 2079, a payment within 2': (words) => summaryEntries({ years: 4, outcome: 'steady',
    debtLeft: '1234.56', payment50: '1234.56', lastYear: 2079 }, null, '', allowing(2), words)
    .map(([term, shown]) => [term, shown]),

  'chart, repaid in year 5 after 1 year': (words) => chartDescription(schedule([...rising, '0.00'],
    { paid: '1234.56' }), { years: 4, outcome: 'repaid' }, limits, words),
  'chart, nothing borrowed, 0 years': (words) => chartDescription(schedule(repeated(4, '0.00'), { paid: '0.00' }),
    { years: 4, outcome: 'repaid' }, limits, words),
  'chart, repaid in 2031 after 2 years': (words) => chartDescription(schedule([...rising, '600.00', '0.00'],
    { from: 2026, paid: '1234.56' }), { years: 4, outcome: 'repaid' }, limits, words),
  'chart, not repaid in 21 years': (words) => chartDescription(schedule(['250.00', ...rising, ...repeated(21,
    '1234.56')]), { years: 5, outcome: 'aborted', debtLeft: '1234.56' }, allowing(21), words),
  'chart, growing until 2031': (words) => chartDescription(schedule([...rising.slice(0, 3), '1000.00', '1100.00',
    '1234.56'], { from: 2026 }), { years: 4, outcome: 'growing', debtLeft: '1234.56' }, limits, words),
  'chart, steady for 5 years': (words) => chartDescription(schedule([...rising, ...repeated(5, '1234.56')]),
    { years: 4, outcome: 'steady', debtLeft: '1234.56' }, limits, words),

  'readout, year 1 of study': (words) => yearReadout({ year: 1, calendar: 0, phase: 'study', borrowed: '1234.56',
    debt: '1234.56' }, words),
  'readout, year 21 of repayment': (words) => yearReadout({ year: 21, calendar: 0, phase: 'repayment', paid: '0.00',
    debt: '1234.56' }, words),
  'readout, 2027 of study': (words) => yearReadout({ year: 2, calendar: 2027, phase: 'study', borrowed: '0.00',
    debt: '0.00' }, words),
  'readout, 2030 of repayment': (words) => yearReadout({ year: 5, calendar: 2030, phase: 'repayment',
    paid: '1234.56', debt: '0.00' }, words),

  'print, the three figures': (words) => figuresLine(taken({ rate: '10.5', loan: '1234.56', payment: '0' }), words),
  'print, within 1 year': (words) => figuresLine(taken({ rate: '0', loan: '0', payment: '1234.56', clear_in: '1' }),
    words),
  'print, from 2026': (words) => figuresLine(taken({ rate: '5', loan: '10', payment: '20', start: '2026' }), words),
  'print, within 21 years from 2026': (words) => figuresLine(taken({ rate: '5', loan: '10000', payment: '20',
    clear_in: '21', start: '2026' }), words),

  'plans, 1 year sooner, less interest': (words) => comparisonLine(bothRepaid('-1', '-1234.56'), limits, words),
  'plans, 21 years sooner, the same interest': (words) => comparisonLine(bothRepaid('-21', '0.00'), limits, words),
  'plans, 2 years sooner, more interest': (words) => comparisonLine(bothRepaid('-2', '1234.56'), limits, words),
  'plans, 5 years later, less interest': (words) => comparisonLine(bothRepaid('5', '-1234.56'), limits, words),
  'plans, 1 year later, the same interest': (words) => comparisonLine(bothRepaid('1', '-0.00'), limits, words),
  'plans, 2 years later, more interest': (words) => comparisonLine(bothRepaid('2', '1234.56'), limits, words),
  'plans, as many years, less interest': (words) => comparisonLine(bothRepaid('0', '-1234.56'), limits, words),
  'plans, as many years, the same interest': (words) => comparisonLine(bothRepaid('0', '0.00'), limits, words),
  'plans, as many years, more interest': (words) => comparisonLine(bothRepaid('0', '1234.56'), limits, words),
  'plans, only B in 5 years, A not in 21': (words) => comparisonLine(notBoth(plan('aborted'),
    plan('repaid', '5', '1234.56')), allowing(21), words),
  'plans, only B in 0 years, A never': (words) => comparisonLine(notBoth(plan('growing'),
    plan('repaid', '0', '0.00')), limits, words),
  'plans, B not in 1 year': (words) => comparisonLine(notBoth(plan('repaid', '5', '1234.56'), plan('aborted')),
    allowing(1), words),
  'plans, B never': (words) => comparisonLine(notBoth(plan('repaid', '5', '1234.56'), plan('growing')), limits,
    words),
  'plans, B not in 2 years, nor A': (words) => comparisonLine(notBoth(plan('growing'), plan('aborted')), allowing(2),
    words),
  'plans, B never, nor A': (words) => comparisonLine(notBoth(plan('aborted'), plan('steady')), limits, words),
};

const sentences = {
  en: {
    'line, repaid in 0 years': '4 years of study: repaid in 0 years, 0.00 paid.',
    'line, repaid in 1 year by 2031, a payment that would repay within 1': '4 years of study: repaid in 1 year,'
      + ' 1,234.56 paid, debt-free at the end of 2031. A yearly payment of 1,234.56 would repay the loan'
      + ' within 1 year.',
    'line, repaid in 21 years, no payment within 2': '10 years of study: repaid in 21 years, 1,234.56 paid. No'
      + ' yearly payment in whole cents would repay the loan within 2 years.',
    'line, not repaid in 21 years by 2050, a payment within 5': '5 years of study: not repaid in 21 years, 1,234.56'
      + ' still owed at the end of 2050. A yearly payment of 1,234.56 would repay the loan within'
      + ' 5 years.',
    'line, not repaid in 1 year': '4 years of study: not repaid in 1 year, 1,234.56 still owed.',
    'line, growing until 2079, no payment within 21': '6 years of study: never repaid, as the debt is still'
      + ' growing at the end of 2079. No yearly payment in whole cents would repay the loan within'
      + ' 21 years.',
    'line, steady': '4 years of study: never repaid, as the debt stays at 1,234.56.',
    'line, steady until 2079': '4 years of study: never repaid, as the debt is still 1,234.56 at the end of 2079.',

    'summary, repaid in 1 year by 2030, a payment within 1': [
      ['Years of repayment', '1'], ['Total paid', '1,234.56'], ['Interest paid', '0.00'],
      ['Year of the last payment', '2030'],
      ['Yearly payment that would repay the debt at graduation within 1 year', '1,234.56'],
    ],
    'summary, not repaid in 21 years by 2050, no payment within 21 nor 5': [
      ['Outcome', 'Not repaid after 21 years: 1,234.56 still owed'],
      ['Debt left after 21 years of repayment', '1,234.56'],
      ['Yearly payment that would repay the debt at graduation within 21 years', 'None in whole cents'],
      ['Year the 21 years of repayment end', '2050'],
      ['Yearly payment that would repay the debt at graduation within 5 years', 'None in whole cents'],
    ],
    'summary, growing, a payment within 1': [
      ['Outcome', 'The yearly payment does not cover a year’s interest: the debt keeps growing'],
      ['Debt left after 1 year of repayment', '1,234.56'],
      ['Yearly payment that would repay the debt at graduation within 1 year', '1,234.56'],
    ],
    'summary, steady until 2079, a payment within 2': [
      ['Outcome', 'The yearly payment does not reduce the debt, which stays at 1,234.56'],
      ['Debt left after 2 years of repayment', '1,234.56'],
      ['Yearly payment that would repay the debt at graduation within 2 years', '1,234.56'],
      ['Year the 2 years of repayment end', '2079'],
    ],

    'chart, repaid in year 5 after 1 year': 'Debt at the end of each year over 4 years of study and 1 year of'
      + ' repayment: at its highest, 1,234.56, in year 4; repaid in year 5, 1,234.56 paid in all.',
    'chart, nothing borrowed, 0 years': 'Debt at the end of each year over 4 years of study and 0 years of'
      + ' repayment: at its highest, 0.00, in year 1; repaid in year 4, 0.00 paid in all.',
    'chart, repaid in 2031 after 2 years': 'Debt at the end of each year over 4 years of study and 2 years of'
      + ' repayment: at its highest, 1,234.56, in 2029; repaid in 2031, 1,234.56 paid in all.',
    'chart, not repaid in 21 years': 'Debt at the end of each year over 5 years of study and 21 years of'
      + ' repayment: at its highest, 1,234.56, in year 5; not repaid, 1,234.56 still owed at the end.',
    'chart, growing until 2031': 'Debt at the end of each year over 4 years of study and 2 years of repayment:'
      + ' at its highest, 1,234.56, in 2031; never repaid, as the yearly payment does not cover a year’s interest.',
    'chart, steady for 5 years': 'Debt at the end of each year over 4 years of study and 5 years of repayment:'
      + ' at its highest, 1,234.56, in year 4; never repaid, as the yearly payment does not reduce the debt.',

    'readout, year 1 of study': 'Year 1 (study): borrowed 1,234.56, debt 1,234.56',
    'readout, year 21 of repayment': 'Year 21 (repayment): yearly payment 0.00, debt 1,234.56',
    'readout, 2027 of study': '2027 (study): borrowed 0.00, debt 0.00',
    'readout, 2030 of repayment': '2030 (repayment): yearly payment 1,234.56, debt 0.00',

    'print, the three figures': 'Interest rate 10.5% a year; 1,234.56 borrowed each year of study; a yearly payment'
      + ' of 0 after graduation.',
    'print, within 1 year': 'Interest rate 0% a year; 0 borrowed each year of study; a yearly payment of'
      + ' 1,234.56 after graduation; the debt at graduation to be repaid within 1 year.',
    'print, from 2026': 'Interest rate 5% a year; 10 borrowed each year of study; a yearly payment of 20 after'
      + ' graduation; study starting in 2026.',
    'print, within 21 years from 2026': 'Interest rate 5% a year; 10,000 borrowed each year of study; a yearly payment'
      + ' of 20 after graduation; the debt at graduation to be repaid within 21 years; study starting in 2026.',

    'plans, 1 year sooner, less interest': 'Plan B, 4 years of study: repaid 1 year sooner, paying 1,234.56 less'
      + ' interest.',
    'plans, 21 years sooner, the same interest': 'Plan B, 4 years of study: repaid 21 years sooner, paying the'
      + ' same interest.',
    'plans, 2 years sooner, more interest': 'Plan B, 4 years of study: repaid 2 years sooner, paying 1,234.56 more'
      + ' interest.',
    'plans, 5 years later, less interest': 'Plan B, 4 years of study: repaid 5 years later, paying 1,234.56 less'
      + ' interest.',
    'plans, 1 year later, the same interest': 'Plan B, 4 years of study: repaid 1 year later, paying the same'
      + ' interest.',
    'plans, 2 years later, more interest': 'Plan B, 4 years of study: repaid 2 years later, paying 1,234.56 more'
      + ' interest.',
    'plans, as many years, less interest': 'Plan B, 4 years of study: repaid in the same number of years, paying'
      + ' 1,234.56 less interest.',
    'plans, as many years, the same interest': 'Plan B, 4 years of study: repaid in the same number of years, paying'
      + ' the same interest.',
    'plans, as many years, more interest': 'Plan B, 4 years of study: repaid in the same number of years, paying'
      + ' 1,234.56 more interest.',
    'plans, only B in 5 years, A not in 21': 'Plan B, 4 years of study: repaid in 5 years, 1,234.56 paid. Under'
      + ' plan A, the debt is not repaid in 21 years.',
    'plans, only B in 0 years, A never': 'Plan B, 4 years of study: repaid in 0 years, 0.00 paid. Under plan A,'
      + ' the debt is never repaid.',
    'plans, B not in 1 year': 'Plan B, 4 years of study: not repaid in 1 year.',
    'plans, B never': 'Plan B, 4 years of study: never repaid.',
    'plans, B not in 2 years, nor A': 'Plan B, 4 years of study: not repaid in 2 years; under plan A, the'
      + ' debt is not repaid either.',
    'plans, B never, nor A': 'Plan B, 4 years of study: never repaid; under plan A, the debt is not repaid'
      + ' either.',
  },

  de: {
    'line, repaid in 0 years': '4 Studienjahre: in 0 Jahren getilgt, insgesamt 0,00 gezahlt.',
    'line, repaid in 1 year by 2031, a payment that would repay within 1': '4 Studienjahre: bis Ende 2031 in 1 Jahr'
      + ' getilgt, insgesamt 1.234,56 gezahlt. Eine jährliche Rate von 1.234,56 würde den Kredit innerhalb von'
      + ' 1 Jahr tilgen.',
    'line, repaid in 21 years, no payment within 2': '10 Studienjahre: in 21 Jahren getilgt, insgesamt 1.234,56'
      + ' gezahlt. Keine jährliche Rate in ganzen Cent würde den Kredit innerhalb von 2 Jahren tilgen.',
    'line, not repaid in 21 years by 2050, a payment within 5': '5 Studienjahre: in 21 Jahren nicht getilgt; Ende'
      + ' 2050 bleibt eine Restschuld von 1.234,56. Eine jährliche Rate von 1.234,56 würde den Kredit innerhalb'
      + ' von 5 Jahren tilgen.',
    'line, not repaid in 1 year': '4 Studienjahre: in 1 Jahr nicht getilgt; es bleibt eine Restschuld von'
      + ' 1.234,56.',
    'line, growing until 2079, no payment within 21': '6 Studienjahre: nie getilgt, denn der Schuldenstand wächst'
      + ' auch Ende 2079 noch weiter. Keine jährliche Rate in ganzen Cent würde den Kredit innerhalb von'
      + ' 21 Jahren tilgen.',
    'line, steady': '4 Studienjahre: nie getilgt, denn der Schuldenstand bleibt bei 1.234,56.',
    'line, steady until 2079': '4 Studienjahre: nie getilgt, denn der Schuldenstand liegt auch Ende 2079 noch bei'
      + ' 1.234,56.',

    'summary, repaid in 1 year by 2030, a payment within 1': [
      ['Tilgungsjahre', '1'], ['Insgesamt gezahlt', '1.234,56'], ['Gezahlte Zinsen', '0,00'],
      ['Jahr der letzten Rate', '2030'],
      ['Jährliche Rate, die den Kredit innerhalb von 1 Jahr tilgen würde', '1.234,56'],
    ],
    'summary, not repaid in 21 years by 2050, no payment within 21 nor 5': [
      ['Ergebnis', 'Nach 21 Jahren nicht getilgt: Restschuld 1.234,56'],
      ['Restschuld nach 21 Tilgungsjahren', '1.234,56'],
      ['Jährliche Rate, die den Kredit innerhalb von 21 Jahren tilgen würde', 'Keine in ganzen Cent'],
      ['Jahr, in dem das 21. Tilgungsjahr endet', '2050'],
      ['Jährliche Rate, die den Kredit innerhalb von 5 Jahren tilgen würde', 'Keine in ganzen Cent'],
    ],
    'summary, growing, a payment within 1': [
      ['Ergebnis', 'Die jährliche Rate deckt nicht die Zinsen eines Jahres: Der Schuldenstand wächst immer weiter'],
      ['Restschuld nach 1 Tilgungsjahr', '1.234,56'],
      ['Jährliche Rate, die den Kredit innerhalb von 1 Jahr tilgen würde', '1.234,56'],
    ],
    'summary, steady until 2079, a payment within 2': [
      ['Ergebnis', 'Die jährliche Rate verringert den Schuldenstand nicht, der damit bei 1.234,56 bleibt'],
      ['Restschuld nach 2 Tilgungsjahren', '1.234,56'],
      ['Jährliche Rate, die den Kredit innerhalb von 2 Jahren tilgen würde', '1.234,56'],
      ['Jahr, in dem das 2. Tilgungsjahr endet', '2079'],
    ],

    'chart, repaid in year 5 after 1 year': 'Schuldenstand am Ende jedes Jahres über 4 Studienjahre und'
      + ' 1 Tilgungsjahr: am höchsten im 4. Jahr mit 1.234,56; getilgt im 5. Jahr, insgesamt 1.234,56 gezahlt.',
    'chart, nothing borrowed, 0 years': 'Schuldenstand am Ende jedes Jahres über 4 Studienjahre und'
      + ' 0 Tilgungsjahre: am höchsten im 1. Jahr mit 0,00; getilgt im 4. Jahr, insgesamt 0,00 gezahlt.',
    'chart, repaid in 2031 after 2 years': 'Schuldenstand am Ende jedes Jahres über 4 Studienjahre und'
      + ' 2 Tilgungsjahre: am höchsten im Jahr 2029 mit 1.234,56; getilgt im Jahr 2031, insgesamt 1.234,56'
      + ' gezahlt.',
    'chart, not repaid in 21 years': 'Schuldenstand am Ende jedes Jahres über 5 Studienjahre und 21 Tilgungsjahre:'
      + ' am höchsten im 5. Jahr mit 1.234,56; nicht getilgt, am Ende bleibt eine Restschuld von 1.234,56.',
    'chart, growing until 2031': 'Schuldenstand am Ende jedes Jahres über 4 Studienjahre und 2 Tilgungsjahre: am'
      + ' höchsten im Jahr 2031 mit 1.234,56; nie getilgt, denn die jährliche Rate deckt nicht die Zinsen eines'
      + ' Jahres.',
    'chart, steady for 5 years': 'Schuldenstand am Ende jedes Jahres über 4 Studienjahre und 5 Tilgungsjahre: am'
      + ' höchsten im 4. Jahr mit 1.234,56; nie getilgt, denn die jährliche Rate verringert den Schuldenstand'
      + ' nicht.',

    'readout, year 1 of study': '1. Jahr (Studium): geliehen 1.234,56, Schuldenstand 1.234,56',
    'readout, year 21 of repayment': '21. Jahr (Tilgung): Rate 0,00, Schuldenstand 1.234,56',
    'readout, 2027 of study': '2027 (Studium): geliehen 0,00, Schuldenstand 0,00',
    'readout, 2030 of repayment': '2030 (Tilgung): Rate 1.234,56, Schuldenstand 0,00',

    'print, the three figures': 'Zinssatz: 10,5\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 1.234,56; jährliche Rate'
      + ' nach dem Studienabschluss: 0.',
    'print, within 1 year': 'Zinssatz: 0\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 0; jährliche Rate nach dem'
      + ' Studienabschluss: 1.234,56; Tilgung innerhalb von 1 Jahr.',
    'print, from 2026': 'Zinssatz: 5\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 10; jährliche Rate nach dem'
      + ' Studienabschluss: 20; Studienbeginn: 2026.',
    'print, within 21 years from 2026': 'Zinssatz: 5\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 10.000; jährliche Rate'
      + ' nach dem Studienabschluss: 20; Tilgung innerhalb von 21 Jahren; Studienbeginn: 2026.',

    'plans, 1 year sooner, less interest': 'Plan B, 4 Studienjahre: 1 Jahr früher getilgt, mit 1.234,56 weniger'
      + ' Zinsen.',
    'plans, 21 years sooner, the same interest': 'Plan B, 4 Studienjahre: 21 Jahre früher getilgt, mit gleich'
      + ' hohen Zinsen.',
    'plans, 2 years sooner, more interest': 'Plan B, 4 Studienjahre: 2 Jahre früher getilgt, mit 1.234,56 mehr'
      + ' Zinsen.',
    'plans, 5 years later, less interest': 'Plan B, 4 Studienjahre: 5 Jahre später getilgt, mit 1.234,56 weniger'
      + ' Zinsen.',
    'plans, 1 year later, the same interest': 'Plan B, 4 Studienjahre: 1 Jahr später getilgt, mit gleich hohen'
      + ' Zinsen.',
    'plans, 2 years later, more interest': 'Plan B, 4 Studienjahre: 2 Jahre später getilgt, mit 1.234,56 mehr'
      + ' Zinsen.',
    'plans, as many years, less interest': 'Plan B, 4 Studienjahre: in gleich vielen Jahren getilgt, mit 1.234,56'
      + ' weniger Zinsen.',
    'plans, as many years, the same interest': 'Plan B, 4 Studienjahre: in gleich vielen Jahren getilgt, mit gleich'
      + ' hohen Zinsen.',
    'plans, as many years, more interest': 'Plan B, 4 Studienjahre: in gleich vielen Jahren getilgt, mit 1.234,56'
      + ' mehr Zinsen.',
    'plans, only B in 5 years, A not in 21': 'Plan B, 4 Studienjahre: in 5 Jahren getilgt, insgesamt 1.234,56'
      + ' gezahlt. Mit Plan A wird der Kredit in 21 Jahren nicht getilgt.',
    'plans, only B in 0 years, A never': 'Plan B, 4 Studienjahre: in 0 Jahren getilgt, insgesamt 0,00 gezahlt.'
      + ' Mit Plan A wird der Kredit nie getilgt.',
    'plans, B not in 1 year': 'Plan B, 4 Studienjahre: in 1 Jahr nicht getilgt.',
    'plans, B never': 'Plan B, 4 Studienjahre: nie getilgt.',
    'plans, B not in 2 years, nor A': 'Plan B, 4 Studienjahre: in 2 Jahren nicht getilgt; auch mit Plan A wird'
      + ' der Kredit nicht getilgt.',
    'plans, B never, nor A': 'Plan B, 4 Studienjahre: nie getilgt; auch mit Plan A wird der Kredit nicht'
      + ' getilgt.',
  },

  // A no-break space before a colon, a narrow one before a semicolon, a
  // percent sign and between groups of digits.
  fr: {
    'line, repaid in 0 years': '4 ans d’études\u00a0: prêt remboursé en 0 an, pour un total payé de 0,00.',
    'line, repaid in 1 year by 2031, a payment that would repay within 1': '4 ans d’études\u00a0: prêt remboursé en'
      + ' 1 an, à la fin de 2031, pour un total payé de 1\u202f234,56. Une annuité de 1\u202f234,56 rembourserait'
      + ' le prêt en 1 an.',
    'line, repaid in 21 years, no payment within 2': '10 ans d’études\u00a0: prêt remboursé en 21 ans, pour un total'
      + ' payé de 1\u202f234,56. Aucune annuité en centimes entiers ne rembourserait le prêt en 2 ans.',
    'line, not repaid in 21 years by 2050, a payment within 5': '5 ans d’études\u00a0: prêt non remboursé en 21 ans,'
      + ' avec un capital restant dû de 1\u202f234,56 à la fin de 2050. Une annuité de 1\u202f234,56'
      + ' rembourserait le prêt en 5 ans.',
    'line, not repaid in 1 year': '4 ans d’études\u00a0: prêt non remboursé en 1 an, avec un capital restant dû de'
      + ' 1\u202f234,56.',
    'line, growing until 2079, no payment within 21': '6 ans d’études\u00a0: prêt jamais remboursé, car le capital'
      + ' restant dû croît encore à la fin de 2079. Aucune annuité en centimes entiers ne rembourserait le prêt en'
      + ' 21 ans.',
    'line, steady': '4 ans d’études\u00a0: prêt jamais remboursé, car le capital restant dû stagne à 1\u202f234,56.',
    'line, steady until 2079': '4 ans d’études\u00a0: prêt jamais remboursé, car le capital restant dû est encore de'
      + ' 1\u202f234,56 à la fin de 2079.',

    'summary, repaid in 1 year by 2030, a payment within 1': [
      ['Années de remboursement', '1'], ['Total payé', '1\u202f234,56'], ['Intérêts payés', '0,00'],
      ['Année de la dernière annuité', '2030'],
      ['Annuité qui rembourserait le prêt en 1 an', '1\u202f234,56'],
    ],
    'summary, not repaid in 21 years by 2050, no payment within 21 nor 5': [
      ['Résultat', 'Prêt non remboursé après 21 ans\u00a0: capital restant dû de 1\u202f234,56'],
      ['Capital restant dû après 21 ans de remboursement', '1\u202f234,56'],
      ['Annuité qui rembourserait le prêt en 21 ans', 'Aucune en centimes entiers'],
      ['Année où s’achève la période de remboursement de 21 ans', '2050'],
      ['Annuité qui rembourserait le prêt en 5 ans', 'Aucune en centimes entiers'],
    ],
    'summary, growing, a payment within 1': [
      ['Résultat', 'L’annuité ne couvre pas les intérêts d’une année\u00a0: le capital restant dû ne cesse de'
        + ' croître'],
      ['Capital restant dû après 1 an de remboursement', '1\u202f234,56'],
      ['Annuité qui rembourserait le prêt en 1 an', '1\u202f234,56'],
    ],
    'summary, steady until 2079, a payment within 2': [
      ['Résultat', 'L’annuité ne réduit pas le capital restant dû, qui stagne à 1\u202f234,56'],
      ['Capital restant dû après 2 ans de remboursement', '1\u202f234,56'],
      ['Annuité qui rembourserait le prêt en 2 ans', '1\u202f234,56'],
      ['Année où s’achève la période de remboursement de 2 ans', '2079'],
    ],

    'chart, repaid in year 5 after 1 year': 'Capital restant dû à la fin de chaque année, sur 4 ans d’études et'
      + ' 1 an de remboursement\u00a0: au plus haut la 4e année, à 1\u202f234,56\u202f; prêt remboursé la 5e'
      + ' année, pour un total payé de 1\u202f234,56.',
    'chart, nothing borrowed, 0 years': 'Capital restant dû à la fin de chaque année, sur 4 ans d’études et 0 an de'
      + ' remboursement\u00a0: au plus haut la 1re année, à 0,00\u202f; prêt remboursé la 4e année, pour un total'
      + ' payé de 0,00.',
    'chart, repaid in 2031 after 2 years': 'Capital restant dû à la fin de chaque année, sur 4 ans d’études et'
      + ' 2 ans de remboursement\u00a0: au plus haut en 2029, à 1\u202f234,56\u202f; prêt remboursé en 2031, pour'
      + ' un total payé de 1\u202f234,56.',
    'chart, not repaid in 21 years': 'Capital restant dû à la fin de chaque année, sur 5 ans d’études et 21 ans de'
      + ' remboursement\u00a0: au plus haut la 5e année, à 1\u202f234,56\u202f; prêt non remboursé, avec un'
      + ' capital restant dû de 1\u202f234,56 à la fin.',
    'chart, growing until 2031': 'Capital restant dû à la fin de chaque année, sur 4 ans d’études et 2 ans de'
      + ' remboursement\u00a0: au plus haut en 2031, à 1\u202f234,56\u202f; prêt jamais remboursé, car l’annuité'
      + ' ne couvre pas les intérêts d’une année.',
    'chart, steady for 5 years': 'Capital restant dû à la fin de chaque année, sur 4 ans d’études et 5 ans de'
      + ' remboursement\u00a0: au plus haut la 4e année, à 1\u202f234,56\u202f; prêt jamais remboursé, car'
      + ' l’annuité ne réduit pas le capital restant dû.',

    'readout, year 1 of study': '1re année (études)\u00a0: montant emprunté 1\u202f234,56, capital restant dû'
      + ' 1\u202f234,56',
    'readout, year 21 of repayment': '21e année (remboursement)\u00a0: annuité 0,00, capital restant dû'
      + ' 1\u202f234,56',
    'readout, 2027 of study': '2027 (études)\u00a0: montant emprunté 0,00, capital restant dû 0,00',
    'readout, 2030 of repayment': '2030 (remboursement)\u00a0: annuité 1\u202f234,56, capital restant dû 0,00',

    'print, the three figures': 'Taux d’intérêt\u00a0: 10,5\u202f% par an\u202f; montant emprunté par année'
      + ' d’études\u00a0: 1\u202f234,56\u202f; annuité après les études\u00a0: 0.',
    'print, within 1 year': 'Taux d’intérêt\u00a0: 0\u202f% par an\u202f; montant emprunté par année d’études\u00a0:'
      + ' 0\u202f; annuité après les études\u00a0: 1\u202f234,56\u202f; délai de remboursement\u00a0: 1 an.',
    'print, from 2026': 'Taux d’intérêt\u00a0: 5\u202f% par an\u202f; montant emprunté par année d’études\u00a0:'
      + ' 10\u202f; annuité après les études\u00a0: 20\u202f; début des études\u00a0: 2026.',
    'print, within 21 years from 2026': 'Taux d’intérêt\u00a0: 5\u202f% par an\u202f; montant emprunté par année'
      + ' d’études\u00a0: 10\u202f000\u202f; annuité après les études\u00a0: 20\u202f; délai de remboursement\u00a0:'
      + ' 21 ans\u202f; début des études\u00a0: 2026.',

    'plans, 1 year sooner, less interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 1 an plus tôt, avec'
      + ' 1\u202f234,56 d’intérêts en moins.',
    'plans, 21 years sooner, the same interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 21 ans plus tôt,'
      + ' avec les mêmes intérêts.',
    'plans, 2 years sooner, more interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 2 ans plus tôt, avec'
      + ' 1\u202f234,56 d’intérêts en plus.',
    'plans, 5 years later, less interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 5 ans plus tard, avec'
      + ' 1\u202f234,56 d’intérêts en moins.',
    'plans, 1 year later, the same interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 1 an plus tard, avec'
      + ' les mêmes intérêts.',
    'plans, 2 years later, more interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé 2 ans plus tard, avec'
      + ' 1\u202f234,56 d’intérêts en plus.',
    'plans, as many years, less interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé en autant d’années,'
      + ' avec 1\u202f234,56 d’intérêts en moins.',
    'plans, as many years, the same interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé en autant d’années,'
      + ' avec les mêmes intérêts.',
    'plans, as many years, more interest': 'Plan B, 4 ans d’études\u00a0: prêt remboursé en autant d’années,'
      + ' avec 1\u202f234,56 d’intérêts en plus.',
    'plans, only B in 5 years, A not in 21': 'Plan B, 4 ans d’études\u00a0: prêt remboursé en 5 ans, pour un total'
      + ' payé de 1\u202f234,56. Avec le plan A, le prêt n’est pas remboursé en 21 ans.',
    'plans, only B in 0 years, A never': 'Plan B, 4 ans d’études\u00a0: prêt remboursé en 0 an, pour un total payé'
      + ' de 0,00. Avec le plan A, le prêt n’est jamais remboursé.',
    'plans, B not in 1 year': 'Plan B, 4 ans d’études\u00a0: prêt non remboursé en 1 an.',
    'plans, B never': 'Plan B, 4 ans d’études\u00a0: prêt jamais remboursé.',
    'plans, B not in 2 years, nor A': 'Plan B, 4 ans d’études\u00a0: prêt non remboursé en 2 ans\u202f; avec le'
      + ' plan A, le prêt n’est pas remboursé non plus.',
    'plans, B never, nor A': 'Plan B, 4 ans d’études\u00a0: prêt jamais remboursé\u202f; avec le plan A, le'
      + ' prêt n’est pas remboursé non plus.',
  },

  // Four-digit amounts grouped, as the larger ones are.
  es: {
    'line, repaid in 0 years': '4 años de estudio: préstamo amortizado en 0 años, con un total pagado de 0,00.',
    'line, repaid in 1 year by 2031, a payment that would repay within 1': '4 años de estudio: préstamo amortizado'
      + ' en 1 año, a finales de 2031, con un total pagado de 1.234,56. Una cuota anual de 1.234,56 amortizaría'
      + ' el préstamo en 1 año.',
    'line, repaid in 21 years, no payment within 2': '10 años de estudio: préstamo amortizado en 21 años, con un'
      + ' total pagado de 1.234,56. Ninguna cuota anual en céntimos enteros amortizaría el préstamo en 2 años.',
    'line, not repaid in 21 years by 2050, a payment within 5': '5 años de estudio: préstamo sin amortizar en'
      + ' 21 años, con una deuda pendiente de 1.234,56 a finales de 2050. Una cuota anual de 1.234,56'
      + ' amortizaría el préstamo en 5 años.',
    'line, not repaid in 1 year': '4 años de estudio: préstamo sin amortizar en 1 año, con una deuda pendiente de'
      + ' 1.234,56.',
    'line, growing until 2079, no payment within 21': '6 años de estudio: el préstamo nunca se amortiza, porque la'
      + ' deuda pendiente sigue creciendo a finales de 2079. Ninguna cuota anual en céntimos enteros amortizaría'
      + ' el préstamo en 21 años.',
    'line, steady': '4 años de estudio: el préstamo nunca se amortiza, porque la deuda pendiente se queda en'
      + ' 1.234,56.',
    'line, steady until 2079': '4 años de estudio: el préstamo nunca se amortiza, porque la deuda pendiente sigue'
      + ' en 1.234,56 a finales de 2079.',

    'summary, repaid in 1 year by 2030, a payment within 1': [
      ['Años de amortización', '1'], ['Total pagado', '1.234,56'], ['Intereses pagados', '0,00'],
      ['Año de la última cuota', '2030'],
      ['Cuota anual que amortizaría el préstamo en 1 año', '1.234,56'],
    ],
    'summary, not repaid in 21 years by 2050, no payment within 21 nor 5': [
      ['Resultado', 'Préstamo sin amortizar tras 21 años: deuda pendiente de 1.234,56'],
      ['Deuda pendiente tras 21 años de amortización', '1.234,56'],
      ['Cuota anual que amortizaría el préstamo en 21 años', 'Ninguna en céntimos enteros'],
      ['Año en que se cumplen 21 años de amortización', '2050'],
      ['Cuota anual que amortizaría el préstamo en 5 años', 'Ninguna en céntimos enteros'],
    ],
    'summary, growing, a payment within 1': [
      ['Resultado', 'La cuota anual no cubre los intereses de un año: la deuda pendiente no deja de crecer'],
      ['Deuda pendiente tras 1 año de amortización', '1.234,56'],
      ['Cuota anual que amortizaría el préstamo en 1 año', '1.234,56'],
    ],
    'summary, steady until 2079, a payment within 2': [
      ['Resultado', 'La cuota anual no reduce la deuda pendiente, que se queda en 1.234,56'],
      ['Deuda pendiente tras 2 años de amortización', '1.234,56'],
      ['Cuota anual que amortizaría el préstamo en 2 años', '1.234,56'],
      ['Año en que se cumplen 2 años de amortización', '2079'],
    ],

    'chart, repaid in year 5 after 1 year': 'Deuda pendiente al final de cada año durante 4 años de estudio y 1 año'
      + ' de amortización: la más alta, 1.234,56, en el año 4; préstamo amortizado en el año 5, con un total'
      + ' pagado de 1.234,56.',
    'chart, nothing borrowed, 0 years': 'Deuda pendiente al final de cada año durante 4 años de estudio y 0 años de'
      + ' amortización: la más alta, 0,00, en el año 1; préstamo amortizado en el año 4, con un total pagado'
      + ' de 0,00.',
    'chart, repaid in 2031 after 2 years': 'Deuda pendiente al final de cada año durante 4 años de estudio y 2 años'
      + ' de amortización: la más alta, 1.234,56, en 2029; préstamo amortizado en 2031, con un total pagado de'
      + ' 1.234,56.',
    'chart, not repaid in 21 years': 'Deuda pendiente al final de cada año durante 5 años de estudio y 21 años de'
      + ' amortización: la más alta, 1.234,56, en el año 5; préstamo sin amortizar, con una deuda pendiente de'
      + ' 1.234,56 al final.',
    'chart, growing until 2031': 'Deuda pendiente al final de cada año durante 4 años de estudio y 2 años de'
      + ' amortización: la más alta, 1.234,56, en 2031; el préstamo nunca se amortiza, porque la cuota anual no'
      + ' cubre los intereses de un año.',
    'chart, steady for 5 years': 'Deuda pendiente al final de cada año durante 4 años de estudio y 5 años de'
      + ' amortización: la más alta, 1.234,56, en el año 4; el préstamo nunca se amortiza, porque la cuota'
      + ' anual no reduce la deuda pendiente.',

    'readout, year 1 of study': 'Año 1 (fase de estudio): importe prestado 1.234,56, deuda pendiente 1.234,56',
    'readout, year 21 of repayment': 'Año 21 (fase de amortización): cuota 0,00, deuda pendiente 1.234,56',
    'readout, 2027 of study': '2027 (fase de estudio): importe prestado 0,00, deuda pendiente 0,00',
    'readout, 2030 of repayment': '2030 (fase de amortización): cuota 1.234,56, deuda pendiente 0,00',

    'print, the three figures': 'Tipo de interés: 10,5\u00a0% anual; importe prestado por año de estudio: 1.234,56; cuota'
      + ' anual tras terminar los estudios: 0.',
    'print, within 1 year': 'Tipo de interés: 0\u00a0% anual; importe prestado por año de estudio: 0; cuota anual'
      + ' tras terminar los estudios: 1.234,56; plazo de amortización: 1 año.',
    'print, from 2026': 'Tipo de interés: 5\u00a0% anual; importe prestado por año de estudio: 10; cuota anual tras'
      + ' terminar los estudios: 20; inicio de los estudios: 2026.',
    'print, within 21 years from 2026': 'Tipo de interés: 5\u00a0% anual; importe prestado por año de estudio: 10.000;'
      + ' cuota anual tras terminar los estudios: 20; plazo de amortización: 21 años; inicio de los estudios:'
      + ' 2026.',

    'plans, 1 year sooner, less interest': 'Plan B, 4 años de estudio: préstamo amortizado 1 año antes, con'
      + ' 1.234,56 menos en intereses.',
    'plans, 21 years sooner, the same interest': 'Plan B, 4 años de estudio: préstamo amortizado 21 años antes, con'
      + ' los mismos intereses.',
    'plans, 2 years sooner, more interest': 'Plan B, 4 años de estudio: préstamo amortizado 2 años antes, con'
      + ' 1.234,56 más en intereses.',
    'plans, 5 years later, less interest': 'Plan B, 4 años de estudio: préstamo amortizado 5 años después, con'
      + ' 1.234,56 menos en intereses.',
    'plans, 1 year later, the same interest': 'Plan B, 4 años de estudio: préstamo amortizado 1 año después, con'
      + ' los mismos intereses.',
    'plans, 2 years later, more interest': 'Plan B, 4 años de estudio: préstamo amortizado 2 años después, con'
      + ' 1.234,56 más en intereses.',
    'plans, as many years, less interest': 'Plan B, 4 años de estudio: préstamo amortizado en el mismo número de'
      + ' años, con 1.234,56 menos en intereses.',
    'plans, as many years, the same interest': 'Plan B, 4 años de estudio: préstamo amortizado en el mismo número de'
      + ' años, con los mismos intereses.',
    'plans, as many years, more interest': 'Plan B, 4 años de estudio: préstamo amortizado en el mismo número de'
      + ' años, con 1.234,56 más en intereses.',
    'plans, only B in 5 years, A not in 21': 'Plan B, 4 años de estudio: préstamo amortizado en 5 años, con un'
      + ' total pagado de 1.234,56. Con el plan A, el préstamo no se amortiza en 21 años.',
    'plans, only B in 0 years, A never': 'Plan B, 4 años de estudio: préstamo amortizado en 0 años, con un total'
      + ' pagado de 0,00. Con el plan A, el préstamo nunca se amortiza.',
    'plans, B not in 1 year': 'Plan B, 4 años de estudio: préstamo sin amortizar en 1 año.',
    'plans, B never': 'Plan B, 4 años de estudio: el préstamo nunca se amortiza.',
    'plans, B not in 2 years, nor A': 'Plan B, 4 años de estudio: préstamo sin amortizar en 2 años; con el plan A,'
      + ' tampoco.',
    'plans, B never, nor A': 'Plan B, 4 años de estudio: el préstamo nunca se amortiza; con el plan A, tampoco.',
  },
};

const locales = { en: 'en-US', de: 'de-DE', fr: 'fr-FR', es: 'es-ES' };

for (const [code, expected] of Object.entries(sentences)) {
  test(`every sentence whole in ${code}, its years counted and its amounts grouped`, () => {
    assert.deepEqual(Object.keys(expected), Object.keys(cases));
    const words = wordsFor(code, locales[code]);
    for (const [name, make] of Object.entries(cases)) {
      assert.deepEqual(make(words), expected[name], `${code}: ${name}`);
    }
  });
}
