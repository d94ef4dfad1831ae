// Runs a wasm32-wasi program under Node's WASI with this process's
// standard input, output and error and its arguments; exits with its
// status.
//
//   node scripts/run-wasi.mjs PROGRAM.wasm [ARGUMENT...]
//
// Node's WASI gives up on a non-blocking pipe as standard output: send the
// output to a file.
import { readFileSync } from 'node:fs';
import { argv, exit } from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = argv.slice(2);
const wasi = new WASI({
  version: 'preview1',
  args: ['studyloan', ...args],
  env: {},
  returnOnExit: true,
});
const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
exit(wasi.start(instance));
