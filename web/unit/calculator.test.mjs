// The calculator asked for its answers as its contract describes the call:
// the texts laid out in the contract's order, the arguments by name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answerText, csvText } from '../calculator.js';
import { parseDescription } from '../contract.js';

// A calculator that keeps what it was called with and answers "done".
function recordingCalculator() {
  const memory = new WebAssembly.Memory({ initial: 1 });
  const answerAt = 60000;
  new Uint8Array(memory.buffer).set(new TextEncoder().encode('done\0'), answerAt);
  const calls = [];
  const answer = (name) => (...values) => {
    calls.push({ name, values });
    return answerAt;
  };
  return {
    calls,
    memory,
    // An odd place, so that the sizes are seen aligned after the texts.
    studyloan_allocate: () => 1001,
    studyloan_release: () => {},
    studyloan_compute: answer('studyloan_compute'),
    studyloan_csv: answer('studyloan_csv'),
  };
}

// The texts of a call, as the calculator reads them: `count` texts one
// after the other at `texts`, their sizes at `sizes`.
function textsOf(calculator, texts, sizes, count) {
  const lengths = new Int32Array(calculator.memory.buffer, sizes, count);
  const bytes = new Uint8Array(calculator.memory.buffer);
  const decoded = [];
  let at = texts;
  for (const length of lengths) {
    decoded.push(new TextDecoder().decode(bytes.subarray(at, at + length)));
    at += length;
  }
  return decoded;
}

const described = parseDescription([
  'field\ta\tfigure', 'field\tb\toption', 'field\tc\toption',
  'text\tgroup', 'text\tstudy_years', 'text\tdecimal',
  'argument\tfrom_address', 'argument\ttexts', 'argument\tsizes', 'argument\tother_groups', 'argument\tlast_group',
  'download\ttable', 'download\tschedule',
].join('\n'));
const marks = { decimal: ',', group: '.', lastGroup: 3, otherGroups: 2 };

test('the texts in the contract\'s order, and the arguments as it names them', () => {
  const calculator = recordingCalculator();
  assert.equal(answerText(calculator, described, { c: 'é\0', a: '10' }, '4', marks, { c: true, a: true }), 'done');
  const [{ name, values }] = calculator.calls;
  assert.equal(name, 'studyloan_compute');
  const [bits, texts, sizes, otherGroups, lastGroup] = values;
  assert.deepEqual([bits, texts, otherGroups, lastGroup], [0b101, 1001, 2, 3]);
  assert.equal(sizes % 4, 0);
  assert.deepEqual(textsOf(calculator, texts, sizes, 6), ['10', '', 'é\0', '.', '4', ',']);
});

test('a download is asked for by its place among the contract\'s, before the texts\' arguments', () => {
  const calculator = recordingCalculator();
  csvText(calculator, described, 'schedule', {}, '', marks, {});
  const [{ name, values }] = calculator.calls;
  assert.equal(name, 'studyloan_csv');
  assert.deepEqual([values[0], values[1], values[4], values[5]], [1, 0, 2, 3]);
});

test('a call the page cannot make is refused, not made with a gap', () => {
  for (const line of ['argument\tlanguage', 'text\tlanguage']) {
    const calculator = recordingCalculator();
    assert.throws(() => answerText(calculator, parseDescription(`field\ta\tfigure\n${line}\n`), {}, '', marks, {}),
      /the calculator asks for language, which the page does not give/);
    assert.deepEqual(calculator.calls, []);
  }
});
