// Times the page's module, in Node without a browser, on a field whose
// figure has a run of blanks before or after it (as an address of
// loan=++++...5 gives), for runs of 64 Ki to 4 Mi of them: the time should
// double with the run, not grow fourfold. Medians over repeated runs.
//
//   node bench/field-blanks.mjs SITE [RUNS]   (after scripts/build-web.sh SITE)
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { answerText, descriptionText, instantiateCalculator } from '../web/calculator.js';
import { parseDescription } from '../web/contract.js';

const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/field-blanks.mjs SITE [RUNS]');
  process.exit(2);
}
const runs = Number(runsText ?? 5);
const module = await WebAssembly.compile(await readFile(join(site, 'studyloan.wasm')));
const calculator = await instantiateCalculator(module);
const contract = parseDescription(descriptionText(calculator));
const marks = { decimal: ',', group: '\u202f', lastGroup: 3, otherGroups: 3 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

for (const [name, loanOf] of [
  ['blanks before', (blanks) => `${blanks}5`],
  ['blanks after', (blanks) => `5${blanks}`],
  ['no-break spaces after a euro sign', (blanks) => `\u20ac${blanks.replaceAll(' ', '\u00a0')}5`],
]) {
  for (let size = 64 * 1024; size <= 4 * 1024 * 1024; size *= 2) {
    const texts = { rate: '5', loan: loanOf(' '.repeat(size)), payment: '1' };
    const times = [];
    for (let run = 0; run < runs; run += 1) {
      const start = performance.now();
      const answer = answerText(calculator, contract, texts, '4', marks, {});
      times.push(performance.now() - start);
      if (!answer.startsWith('figure\trate\t5\nfigure\tloan\t5\n')) {
        throw new Error(`${name}, ${size}: the loan was not read as 5`);
      }
    }
    console.log(`${name}, ${size / 1024} Ki of them: ${median(times).toFixed(1)} ms`);
  }
}
