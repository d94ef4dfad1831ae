// The page's state, step by step as a person uses the page: open an
// address, type, leave a field, switch the language, pick a row, compare,
// stop comparing, try the example.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { readAddress } from '../address.js';
import { parseDescription } from '../contract.js';
import {
  answerShown, compareToggled, exampleTried, fieldAnnouncement, fieldValue, languageChosen, messagesShown, openedState,
  pageView, rowChosen, stateAddress, typed,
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
