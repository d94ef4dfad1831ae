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
