// The calculator's description of its contract, and its answers read by
// the names of their columns.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { parseDescription, readRecords, splitLines } from '../contract.js';

const description = readFileSync(new URL('./description.txt', import.meta.url), 'utf8');
const contract = parseDescription(description);

test('the fields by what they are for, and the downloads, in the calculator\'s order', () => {
  assert.deepEqual(contract.names, {
    all: ['rate', 'loan', 'payment', 'clear_in', 'start', 'rate_b', 'loan_b', 'payment_b', 'rise', 'extra', 'rise_b',
      'extra_b'],
    figures: ['rate', 'loan', 'payment'], options: ['clear_in', 'start', 'rise', 'extra'],
    planB: ['rate_b', 'loan_b', 'payment_b', 'rise_b', 'extra_b'],
    beside: { rate_b: 'rate', loan_b: 'loan', payment_b: 'payment', rise_b: 'rise', extra_b: 'extra' },
    kinds: {
      rate: 'rate', loan: 'amount', payment: 'amount', clear_in: 'years', start: 'calendar_year', rate_b: 'rate',
      loan_b: 'amount', payment_b: 'amount', rise: 'rise', extra: 'extras', rise_b: 'rise', extra_b: 'extras',
    },
  });
  assert.deepEqual(contract.downloads, ['table', 'schedule', 'clearing']);
  assert.deepEqual(contract.records.summary,
    ['years', 'outcome', 'paymentYears', 'total', 'interest', 'debtLeft', 'payment50', 'yearsSaved', 'interestSaved',
      'levelOutcome']);
});

test('each field\'s kind, range and need; the codes, texts and arguments in order', () => {
  const described = parseDescription([
    'field\ta\tfigure\t\trate\t0\t30\trequired',
    'field\tb\toption\t\tcalendar_year\t1900\t2200\toptional',
    'field\ta_b\tplan_b\ta\trate\t0\t30\trequired',
    'code\tnot_a_number\ta\ta_b',
    'code\tnot_whole_in_range\tb',
    'text\tstudy_years', 'text\tdecimal',
    'argument\ttexts', 'argument\tfrom_address',
    'download\ttable',
  ].join('\n'));
  assert.deepEqual(described.fields, [
    { name: 'a', role: 'figure', beside: '', kind: 'rate', low: 0, high: 30, optional: false },
    { name: 'b', role: 'option', beside: '', kind: 'calendar_year', low: 1900, high: 2200, optional: true },
    { name: 'a_b', role: 'plan_b', beside: 'a', kind: 'rate', low: 0, high: 30, optional: false },
  ]);
  assert.deepEqual(described.codes, { not_a_number: ['a', 'a_b'], not_whole_in_range: ['b'] });
  assert.deepEqual(described.texts, ['study_years', 'decimal']);
  assert.deepEqual(described.arguments, ['texts', 'from_address']);
  assert.deepEqual(described.names.beside, { a_b: 'a' });
  // A field line as the first calculators wrote it still reads.
  assert.deepEqual(parseDescription('field\tc_b\tplan_b\tc\n').fields[0],
    { name: 'c_b', role: 'plan_b', beside: 'c', kind: '', low: 0, high: 0, optional: false });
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

// The page's fields are the only place besides the calculator that names
// them: each field of the description has its input there, named and
// identified by the field's name, typed for its kind, with its limits,
// message and note beside it; and the page has no other.
test('the page\'s fields are exactly the calculator\'s', () => {
  const page = readFileSync(new URL('../index.html', import.meta.url), 'utf8');
  const inputs = [...page.matchAll(/<input ([^>]*)>/g)].map(([, attributes]) => Object.fromEntries(
    [...attributes.matchAll(/([a-z-]+)="([^"]*)"/g)].map(([, name, value]) => [name, value])))
    .filter((input) => input.name !== undefined);
  assert.deepEqual(inputs.map((input) => input.name).sort(), [...contract.names.all].sort());
  const typed = { rate: 'decimal', amount: 'decimal', rise: 'decimal', years: 'numeric', calendar_year: 'numeric' };
  for (const field of contract.fields) {
    const input = inputs.find((candidate) => candidate.name === field.name);
    assert.equal(input.id, field.name);
    if (field.kind === 'extras') {
      assert.equal(input.type, 'hidden', field.name);
    } else {
      assert.equal(input.inputmode, typed[field.kind], field.name);
    }
    for (const part of ['limits', 'error', 'note']) {
      assert.match(page, new RegExp(` id="${field.name}-${part}"`), `${field.name}-${part}`);
    }
  }
});

// Every code names fields of the calculator's, and every field gives one.
test('each code is given by fields of the calculator\'s', () => {
  const giving = new Set(Object.values(contract.codes).flat());
  assert.deepEqual([...giving].sort(), [...contract.names.all].sort());
  assert.ok(contract.codes.not_whole_in_range.includes('start'));
  assert.ok(!contract.codes.too_many_decimals.includes('rate'));
});
