// The page's state, step by step as a person uses the page: open an
// address, type, leave a field, switch the language, pick a row, compare,
// stop comparing, try the example, add and remove extra payments, widen
// the window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { readAddress } from '../address.js';
import { parseDescription } from '../contract.js';
import { holdsExtras } from '../extra-rows.js';
import {
  answerShown, answerView, compareToggled, controlsView, exampleTried, extraAdded, extraRemoved, extraTyped,
  fieldAnnouncement, fieldTyped, fieldValue, languageChosen, messagesShown, openedState, pageView, rowChosen,
  stateAddress, typed, widthChanged,
} from '../page-state.js';

const { names } = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));
const opened = (search, code = 'en') => openedState(readAddress(search, names), names, code);

// An answer as answer.js gives it, with only what the state looks at.
const answer = ({ rows = 0, errors = {}, figures = {} } = {}) => ({
  rows: Array.from({ length: rows }, (_, index) => ({ years: 4 + index })), errors, figures,
});
const unfinished = { unfinished: true };
const refused = { unfinished: false };
// The example's address, as the page's link has it.
const example = readAddress('?rate=10&loan=10&payment=20&years=4', names);

test('a figure typed over the address\'s is the reader\'s, and the address then holds its plain form', () => {
  // Opened at ?loan=1.000 (one, in the plain form), then "2.000" typed in
  // German: two thousand.
  let state = opened('?rate=5&loan=1.000&payment=20', 'de');
  assert.deepEqual(state.fromAddress, { rate: true, loan: true, payment: true });
  state = typed(state, 'loan', '2.000');
  assert.deepEqual(state.fromAddress, { rate: true, payment: true });
  assert.equal(state.texts.loan, '2.000');
  const figures = { rate: { plain: '5' }, loan: { plain: '2000' }, payment: { plain: '20' } };
  assert.equal(stateAddress(state, answer({ rows: 7, figures }), names), '?rate=5&loan=2000&payment=20');
  // The fields the address filled keep its text; none is dropped.
  assert.equal(state.texts.rate, '5');
  assert.equal(state.years, '');
});

test('the language: only a chosen one is in the address, and switching it leaves the figures as they were', () => {
  const figures = { rate: { plain: '1.234' } };
  let state = typed(opened(''), 'rate', '1.234');
  assert.equal(stateAddress(state, answer({ figures }), names), '?rate=1.234&loan=&payment=');
  const before = state;
  state = languageChosen(state, 'de');
  assert.deepEqual({ ...state, language: '' }, before);
  assert.equal(stateAddress(state, answer({ figures }), names), '?rate=1.234&loan=&payment=&lang=de');
  // One named by the address stays named.
  assert.equal(opened('?lang=fr', 'fr').language, 'fr');
  assert.equal(opened('?rate=1', 'fr').language, '');
});

test('plan B opens with plan A\'s figures, each read as plan A\'s is, and closes empty', () => {
  let state = typed(opened('?rate=5&loan=1.000&payment=2%0A0', 'de'), 'rate', '6,5');
  assert.equal(state.planB, false);
  state = compareToggled(state, names);
  assert.equal(state.planB, true);
  assert.deepEqual(state.texts, { rate: '6,5', loan: '1.000', payment: '2\n0', clear_in: '', start: '',
    rate_b: '6,5', loan_b: '1.000', payment_b: '20', rise: '', extra: '', rise_b: '', extra_b: '' });
  // The loan is still the address's one; the payment's field could not
  // hold the address's text, so plan B has what the field shows.
  assert.deepEqual(state.fromAddress, { loan: true, payment: true, loan_b: true });
  state = typed(state, 'loan_b', '1.000');
  assert.equal(state.fromAddress.loan_b, undefined);
  state = compareToggled(state, names);
  assert.equal(state.planB, false);
  assert.deepEqual(state.texts, { rate: '6,5', loan: '1.000', payment: '2\n0', clear_in: '', start: '',
    rate_b: '', loan_b: '', payment_b: '', rise: '', extra: '', rise_b: '', extra_b: '' });
  assert.deepEqual(state.fromAddress, { loan: true, payment: true });
  // Opened at an address with plan B's figures, plan B is open.
  assert.equal(opened('?payment_b=5').planB, true);
  assert.equal(opened('?rise_b=1').planB, true);
  assert.equal(fieldValue('2\r\n0'), '20');
});

test('plan B opens as a copy of plan A, its rise and extra payments too, each then its own', () => {
  let state = opened('?rate=10&loan=10&payment=20&rise=2.5&extra=2:10,9:5');
  state = compareToggled(state, names);
  assert.equal(state.texts.rise_b, '2.5');
  assert.equal(state.texts.extra_b, '2\t10\n9\t5');
  assert.equal(state.fromAddress.rise_b, true);
  assert.equal(state.fromAddress.extra_b, true);
  // Plan B's own fields change plan B alone, and stand in the address.
  state = typed(state, 'rise_b', '3');
  assert.equal(state.texts.rise, '2.5');
  assert.match(stateAddress(state, answer(), names), /&rise_b=3&extra_b=2:10,9:5$/);
  state = compareToggled(state, names);
  assert.equal(state.texts.rise_b, '');
  assert.equal(state.texts.extra_b, '');
});

test('the example fills every field, chooses its row and closes plan B', () => {
  let state = compareToggled(typed(opened('?rate=1&start=2030&years=9'), 'clear_in', '10'), names);
  state = typed(state, 'payment_b', '');
  state = exampleTried(state, example, names);
  assert.deepEqual(state.texts, {
    rate: '10', loan: '10', payment: '20', clear_in: '', start: '', rate_b: '', loan_b: '', payment_b: '', rise: '',
    extra: '', rise_b: '', extra_b: '',
  });
  assert.deepEqual(state.fromAddress, {});
  assert.equal(state.years, '4');
  assert.equal(state.planB, false);
  assert.equal(rowChosen(state, 7).years, '7');
});

test('the example is offered only while every field is empty', () => {
  const empty = opened('');
  assert.equal(pageView(empty, answer(), names).exampleOffered, true);
  for (const name of names.all) {
    assert.equal(pageView(typed(empty, name, '1'), answer(), names).exampleOffered, false, name);
    assert.equal(pageView(typed(empty, name, ' '), answer(), names).exampleOffered, true, name);
  }
});

test('out of date only where a table was shown and a figure is still being typed', () => {
  let state = opened('');
  // Before any table: "-" in the loan is waited for, not out of date.
  const typing = answer({ errors: { loan: unfinished } });
  state = answerShown(typed(state, 'loan', '-'), typing);
  assert.equal(pageView(state, typing, names).stale, false);
  assert.equal(pageView(state, typing, names).status, 'status.enter');
  // A table shown; then "1e" typed.
  state = answerShown(state, answer({ rows: 7 }));
  assert.equal(state.shownOnce, true);
  assert.deepEqual(pageView(state, typing, names), { errors: { loan: unfinished }, stale: true,
    exampleOffered: false, status: 'status.outOfDate' });
  // A figure refused, or one refused beside one being typed: not out of
  // date but wrong.
  for (const errors of [{ rate: refused }, { rate: refused, loan: unfinished }]) {
    assert.equal(pageView(state, answer({ errors }), names).stale, false);
  }
  // An option being typed does not keep the tables.
  assert.equal(pageView(state, answer({ errors: { clear_in: unfinished } }), names).stale, false);
  // Plan A's rise or an extra payment being typed ("-", a year without
  // its amount) keeps them, as a figure does; plan B's does not hold up
  // plan A's table.
  for (const errors of [{ rise: unfinished }, { extra: unfinished }, { rise: unfinished, payment: unfinished }]) {
    assert.equal(pageView(state, answer({ errors }), names).stale, true, Object.keys(errors).join());
  }
  assert.equal(pageView(state, answer({ errors: { rise: unfinished, extra: refused } }), names).stale, false);
  assert.equal(pageView(state, answer({ errors: { rise_b: unfinished } }), names).stale, false);
});

test('the status, and a message only beside a field that holds a text', () => {
  const full = ['rate', 'loan', 'payment'].reduce((state, name) => typed(state, name, '1'), opened(''));
  const cases = [
    [opened(''), answer(), 'status.enter'],
    [typed(opened(''), 'rate', '1'), answer(), 'status.enter'],
    [full, answer({ errors: { rate: refused } }), 'status.allGood'],
    // A figure of spaces is still missing.
    [typed(full, 'loan', '  '), answer({ errors: { loan: refused } }), 'status.enter'],
    [full, answer({ rows: 7 }), ''],
  ];
  for (const [state, given, status] of cases) {
    assert.equal(pageView(state, given, names).status, status);
  }
  const state = typed(typed(typed(opened(''), 'rate', 'x'), 'loan', ''), 'payment', ' ');
  assert.deepEqual(pageView(state, answer({ errors: { rate: refused, loan: refused, payment: refused } }), names)
    .errors, { rate: refused });
  // Empty extra payments' rows are still rows: too many of them is said.
  const rows = typed(full, 'extra', '\t\n'.repeat(50));
  assert.deepEqual(pageView(rows, answer({ errors: { extra: refused } }), names).errors, { extra: refused });
});

test('a field\'s message is announced once, the start of a number only on leaving, and again once it went', () => {
  const wrong = { message: 'The rate is not a number: "x"', unfinished: false };
  const started = { message: 'The loan is not a number yet: "-"', unfinished: true };
  let said = fieldAnnouncement({}, 'rate', wrong, false);
  assert.equal(said.text, wrong.message);
  said = fieldAnnouncement(said.announced, 'rate', wrong, true);
  assert.equal(said.text, null);
  assert.equal(fieldAnnouncement(said.announced, 'loan', started, false).text, null);
  assert.equal(fieldAnnouncement(said.announced, 'loan', started, true).text, started.message);
  assert.equal(fieldAnnouncement(said.announced, 'loan', undefined, true).text, null);
  // Put right, then wrong again the same way: said again.
  let announced = messagesShown(said.announced, {});
  assert.deepEqual(announced, {});
  assert.equal(fieldAnnouncement(announced, 'rate', wrong, false).text, wrong.message);
  // Still wrong: not said again.
  announced = messagesShown(said.announced, { rate: wrong.message });
  assert.equal(fieldAnnouncement(announced, 'rate', wrong, false).text, null);
});

// What every field but the extra payments' shows, as the page reads them
// on each input: `shown` over the state's texts.
const shownValues = (state, shown = {}) => Object.fromEntries(names.all.filter((name) => !holdsExtras(names, name))
  .map((name) => [name, shown[name] ?? fieldValue(state.texts[name])]));
const plainly = (plain) => plain;

test('a field typed in reads those the browser filled in without a word, and the typed one is the reader\'s', () => {
  // The browser filled the loan and the payment as the rate was typed.
  let state = fieldTyped(opened(''), 'rate', shownValues(opened(''), { rate: '5', loan: '1000', payment: '90' }));
  assert.deepEqual([state.texts.rate, state.texts.loan, state.texts.payment, state.texts.clear_in],
    ['5', '1000', '90', '']);
  // A payment from the address held a line break the field could not show:
  // typed back to what the field showed, it is now the reader's text.
  state = opened('?rate=5&loan=10&payment=2%0A0');
  state = fieldTyped(state, 'payment', shownValues(state));
  assert.equal(state.texts.payment, '20');
  assert.deepEqual(state.fromAddress, { rate: true, loan: true });
});

test('what each step writes, where the keyboard goes and whether the address follows', () => {
  const extras = ['extra', 'extra_b'];
  const opening = opened('?rate=10&loan=10&payment=20&extra=2:10,9:5');
  const planB = compareToggled(opening, names);
  // A person's step: the address follows; nothing written, the focus kept.
  const person = (effects) => ({ address: true, fill: [], rows: [], focus: null, ...effects });
  const every = { fill: names.all, rows: extras };
  const rowFocus = (extras, row) => ({ rows: [extras], focus: { extras, row } });
  const cases = [
    // [the step, the state it gave, what it does besides]
    ['opened', opening, { address: false, fill: names.all, rows: extras, focus: null }],
    // What is typed is the field's own already: nothing is written back.
    ['typed', typed(opening, 'rate', '1'), person({})],
    ['an amount typed', extraTyped(opening, 0, 1, '1.5', plainly), person({})],
    ['plan B opened', planB, person({ ...every, focus: { field: 'payment_b', select: true } })],
    ['plan B closed', compareToggled(planB, names), person(every)],
    ['the example', exampleTried(planB, example, names), person(every)],
    ['a language', languageChosen(planB, 'de'), person({})],
    ['a row chosen', rowChosen(planB, 6), person({ focus: { summary: true } })],
    // Laid out again for another width: the focus stays where the person
    // has since put it, and the address as it is.
    ['a new width', widthChanged(planB), { address: false, fill: [], rows: [], focus: null }],
    // An extra payment added: its year, the third row's; removed, the row
    // that takes its place, or the last, or the button that adds one.
    ['added', extraAdded(opening, plainly), person(rowFocus('extra', 2))],
    ['the first removed', extraRemoved(opening, 0, plainly), person(rowFocus('extra', 0))],
    ['the last removed', extraRemoved(opening, 1, plainly), person(rowFocus('extra', 0))],
    ['the only one removed', extraRemoved(extraRemoved(opening, 1, plainly), 0, plainly),
      person(rowFocus('extra', null))],
    ['plan B\'s added', extraAdded(opening, plainly, 'extra_b'), person(rowFocus('extra_b', 0))],
  ];
  for (const [step, state, expected] of cases) {
    assert.deepEqual(state.step, expected, step);
  }
});

test('a chosen row\'s summary is brought into view once, and only where there is one', () => {
  const summary = { years: 6 };
  const given = { ...answer({ rows: 7 }), summary, comparison: [], clearing: [], schedule: null };
  const chosen = rowChosen(opened('?rate=10&loan=10&payment=20'), 6);
  assert.equal(answerView(chosen, given, names).reveal, true);
  assert.equal(answerView(widthChanged(chosen), given, names).reveal, false);
  assert.equal(answerView(typed(chosen, 'rate', '9'), given, names).reveal, false);
  assert.equal(answerView(chosen, { ...given, summary: null }, names).reveal, false);
});

test('the comparison, the payment that clears and what each plan holds are the chosen row\'s', () => {
  const figure = (plain) => ({ plain });
  const figures = { rate: figure('10'), loan: figure('10'), payment: figure('20'), rise: figure('2.5'),
    rate_b: figure('8'), loan_b: figure('12'), payment_b: figure('25'), extra_b: figure('2:10'),
    clear_in: figure('9') };
  const given = {
    ...answer({ rows: 7, figures }), summary: { years: 5 }, schedule: null,
    comparison: [{ years: 4 }, { years: 5 }, { years: 6 }], clearing: [{ years: 4 }, { years: 5 }],
  };
  const shown = answerView(opened(''), given, names);
  assert.equal(shown.compared, given.comparison[1]);
  assert.equal(shown.clearing, given.clearing[1]);
  assert.equal(shown.clearIn, '9');
  assert.deepEqual(shown.plans, {
    planA: { rate: figure('10'), loan: figure('10'), payment: figure('20'), rise: figure('2.5'), extra: undefined },
    planB: { rate: figure('8'), loan: figure('12'), payment: figure('25'), rise: undefined, extra: figure('2:10') },
  });
  assert.deepEqual([shown.tables, shown.clearingRows, shown.schedule], [true, true, false]);
  // A row with no comparison or payment that clears: none said.
  const later = answerView(opened(''), { ...given, summary: { years: 7 } }, names);
  assert.deepEqual([later.compared, later.plans, later.clearing], [null, null, null]);
  const none = answerView(opened(''), { ...given, rows: [], summary: null, comparison: [], clearing: [] }, names);
  assert.deepEqual([none.tables, none.compared, none.clearing, none.clearingRows, none.clearIn], [false, null, null,
    false, '9']);
});

test('plan B\'s button and fields follow it; a plan takes another extra payment up to one a year', () => {
  let state = opened('?rate=10&loan=10&payment=20');
  assert.deepEqual(controlsView(state, names).planB, { open: false, button: 'button.compare' });
  state = compareToggled(state, names);
  assert.deepEqual(controlsView(state, names).planB, { open: true, button: 'button.stopComparing' });
  for (let row = 1; row < 50; row += 1) {
    state = extraAdded(state, plainly);
  }
  assert.deepEqual(Object.values(controlsView(state, names).extras).map(({ rows, full }) => [rows.length, full]),
    [[49, false], [0, false]]);
  state = extraAdded(state, plainly);
  assert.deepEqual(controlsView(state, names).extras.extra.full, true);
  assert.deepEqual(controlsView(state, names).extras.extra_b, { rows: [], full: false, planB: true });
  assert.equal(controlsView(state, names).extras.extra.planB, false);
});
