// Every test file of this folder in one Node process: `node unit/all.mjs`.
// The same tests as `node --test unit/`, which starts a process for each
// file, and those starts took most of its time. The modules tested are pure
// and the files share no state. Files named after --skip are left out
// (Stryker's copy of the page has no scripts/ for the worker's test).
import { readdirSync } from 'node:fs';

const folder = new URL('./', import.meta.url);
const skipAt = process.argv.indexOf('--skip');
const skipped = skipAt < 0 ? [] : process.argv.slice(skipAt + 1);
for (const file of readdirSync(folder).filter((name) => name.endsWith('.test.mjs') && !skipped.includes(name)).sort()) {
  await import(new URL(file, folder));
}
