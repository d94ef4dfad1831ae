// The calculator's description of its contract, and its answers read by
// the names of their columns.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { parseDescription, readRecords, splitLines } from '../contract.js';

const contract = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));

test('the fields by what they are for, and the downloads, in the calculator\'s order', () => {
  assert.deepEqual(contract.names, {
    all: ['rate', 'loan', 'payment', 'clear_in', 'start', 'rate_b', 'loan_b', 'payment_b', 'rise', 'extra', 'rise_b',
      'extra_b'],
    figures: ['rate', 'loan', 'payment'], options: ['clear_in', 'start', 'rise', 'extra'],
    planB: ['rate_b', 'loan_b', 'payment_b', 'rise_b', 'extra_b'],
    beside: { rate_b: 'rate', loan_b: 'loan', payment_b: 'payment', rise_b: 'rise', extra_b: 'extra' },
  });
  assert.deepEqual(contract.downloads, ['table', 'schedule', 'clearing']);
  assert.deepEqual(contract.records.summary,
    ['years', 'outcome', 'paymentYears', 'total', 'interest', 'debtLeft', 'payment50', 'yearsSaved', 'interestSaved',
      'levelOutcome']);
});

test('a record\'s columns by name: those left off empty, unknown kinds passed over', () => {
  const described = parseDescription('field\ta\tfigure\nrecord\tpair\tfirst_one\tsecond_2\nrecord\tnone\n');
  assert.deepEqual(readRecords('pair\t1\t2\nother\tx\npair\t3\nnone\n', described), [
    { kind: 'pair', values: { firstOne: '1', second2: '2' } },
    { kind: 'pair', values: { firstOne: '3', second2: '' } },
    { kind: 'none', values: {} },
  ]);
  assert.deepEqual(splitLines('a\tb\n\nc\t\n'), [['a', 'b'], ['c', '']]);
});
