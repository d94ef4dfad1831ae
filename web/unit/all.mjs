// Every test file of this folder in one Node process: `node unit/all.mjs`.
// The same tests as `node --test unit/`, which starts a process for each
// file, and those starts took most of its time. The modules tested are pure
// and the files share no state.
import { readdirSync } from 'node:fs';

const folder = new URL('./', import.meta.url);
for (const file of readdirSync(folder).filter((name) => name.endsWith('.test.mjs')).sort()) {
  await import(new URL(file, folder));
}
