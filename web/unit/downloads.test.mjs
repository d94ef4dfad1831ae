// The downloads' file names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { downloadName } from '../downloads.js';

test('a download\'s name says what it holds and for which figures', () => {
  const figures = {
    rate: { plain: '10.5' }, loan: { plain: '1000000000' }, payment: { plain: '0.000025' }, clear_in: { plain: '7' },
  };
  assert.equal(downloadName('table', figures, 4), 'studyloan-table-rate-10.5-loan-1000000000-payment-0.000025.csv');
  assert.equal(downloadName('schedule', figures, 9),
    'studyloan-schedule-9-study-years-rate-10.5-loan-1000000000-payment-0.000025.csv');
  // The payments that clear need no payment.
  delete figures.payment;
  assert.equal(downloadName('clearing', figures, 4), 'studyloan-clear-within-7-years-rate-10.5-loan-1000000000.csv');
});

test('a plan\'s downloads are named for its rise and extra payments, safely for any file system', () => {
  const figures = {
    rate: { plain: '10' }, loan: { plain: '10' }, payment: { plain: '20' }, clear_in: { plain: '10' },
    rise: { plain: '2.5' }, extra: { plain: '2:10,9:5' },
  };
  assert.equal(downloadName('table', figures, 4), 'studyloan-table-rate-10-loan-10-payment-20-rise-2.5-extras-2-10-9-5.csv');
  assert.equal(downloadName('schedule', figures, 4),
    'studyloan-schedule-4-study-years-rate-10-loan-10-payment-20-rise-2.5-extras-2-10-9-5.csv');
  assert.equal(downloadName('clearing', figures, 4),
    'studyloan-clear-within-10-years-rate-10-loan-10-rise-2.5-extras-2-10-9-5.csv');
  // A rise alone, or a rise of nothing, which is no plan.
  assert.equal(downloadName('table', { ...figures, extra: undefined }, 4),
    'studyloan-table-rate-10-loan-10-payment-20-rise-2.5.csv');
  assert.equal(downloadName('table', { ...figures, rise: { plain: '0' }, extra: undefined }, 4),
    'studyloan-table-rate-10-loan-10-payment-20.csv');
  // Fifty extra payments are counted, not spelt out; every name is of
  // safe characters only.
  const many = Array.from({ length: 50 }, (_, index) => `${index + 1}:123456.78`).join(',');
  const long = downloadName('schedule', { ...figures, extra: { plain: many } }, 10);
  assert.equal(long, 'studyloan-schedule-10-study-years-rate-10-loan-10-payment-20-rise-2.5-extras-50.csv');
  for (const name of [long, downloadName('table', figures, 4)]) {
    assert.match(name, /^[a-z0-9.-]+$/);
  }
});
