// The calculator: the program's own code compiled to WebAssembly, loaded
// and asked for its answers. It needs no system: what its C library asks
// of one is answered with "not supported", and nothing is read or
// written. Works in a browser and in Node alike.
const notSupported = 52;

function systemImports(module, memoryOf) {
  const imports = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.kind === 'function') {
      imports[entry.module] ??= {};
      imports[entry.module][entry.name] = () => notSupported;
    }
  }
  const system = imports.wasi_snapshot_preview1 ?? {};
  // No environment: zero variables in zero bytes.
  system.environ_sizes_get = (count, size) => {
    const view = new DataView(memoryOf().buffer);
    view.setUint32(count, 0, true);
    view.setUint32(size, 0, true);
    return 0;
  };
  system.environ_get = () => 0;
  system.proc_exit = (status) => {
    throw new Error(`the calculator stopped (status ${status})`);
  };
  return imports;
}

// The calculator from its compiled module.
export async function instantiateCalculator(module) {
  let memory = null;
  const instance = await WebAssembly.instantiate(module, systemImports(module, () => memory));
  memory = instance.exports.memory;
  instance.exports._initialize();
  return instance.exports;
}

// Compiled while it downloads; a server that sends the module with another
// type than application/wasm gets it compiled from its bytes.
export async function loadCalculator(url) {
  let module;
  try {
    module = await WebAssembly.compileStreaming(fetch(url));
  } catch (error) {
    if (!(error instanceof TypeError)) {
      throw error;
    }
    module = await WebAssembly.compile(await (await fetch(url)).arrayBuffer());
  }
  return instantiateCalculator(module);
}

// What the contract names, from what the page gives: a name the page has
// nothing for is a calculator the page does not know how to call.
function given(values, name) {
  if (!Object.hasOwn(values, name)) {
    throw new Error(`the calculator asks for ${name}, which the page does not give`);
  }
  return values[name];
}

// A NUL-terminated text in the calculator's memory.
function textAt(calculator, pointer) {
  const memory = new Uint8Array(calculator.memory.buffer);
  let end = pointer;
  while (memory[end] !== 0) {
    end += 1;
  }
  return new TextDecoder().decode(memory.subarray(pointer, end));
}

// The calculator's limits line.
export function limitsText(calculator) {
  return textAt(calculator, calculator.studyloan_limits());
}

// The calculator's description of its contract with the page (contract.js
// reads it).
export function descriptionText(calculator) {
  return textAt(calculator, calculator.studyloan_description());
}

// Calls one of the calculator's answers for the field texts ({ name: text }
// of the contract's fields), the chosen length of study's text, the
// reader's number marks, and which fields hold the address's text ({ name:
// true }), each after the arguments given first. The texts go in one after
// the other, the fields' in the contract's order and then the contract's
// texts, their sizes after them, so that any character, NUL too, reaches
// the calculator; the call's arguments are the contract's, by name.
function askFor(calculator, contract, entry, first, texts, yearsText, marks, fromAddress) {
  const encoder = new TextEncoder();
  const { all } = contract.names;
  const after = { study_years: yearsText, decimal: marks.decimal, group: marks.group };
  const parts = [...all.map((name) => texts[name] ?? ''), ...contract.texts.map((name) => given(after, name))]
    .map((text) => encoder.encode(text));
  const size = parts.reduce((sum, part) => sum + part.length, 0);
  // The sizes at the next multiple of 4 after the texts.
  const sizesAt = Math.ceil(size / 4) * 4;
  const pointer = calculator.studyloan_allocate(sizesAt + 4 * parts.length + 4);
  const memory = new Uint8Array(calculator.memory.buffer);
  let at = pointer;
  for (const part of parts) {
    memory.set(part, at);
    at += part.length;
  }
  const sizes = pointer + sizesAt + ((4 - ((pointer + sizesAt) % 4)) % 4);
  new Int32Array(calculator.memory.buffer, sizes, parts.length).set(parts.map((part) => part.length));
  const values = {
    texts: pointer,
    sizes,
    last_group: marks.lastGroup,
    other_groups: marks.otherGroups,
    // One bit a field, in the contract's order.
    from_address: all.reduce((bits, name, index) => (fromAddress[name] ? bits | (1 << index) : bits), 0),
  };
  try {
    return textAt(calculator, calculator[entry](...first, ...contract.arguments.map((name) => given(values, name))));
  } finally {
    calculator.studyloan_release(pointer);
  }
}

// The calculator's lines (web_interface.h) for the texts.
export function answerText(calculator, contract, texts, yearsText, marks, fromAddress) {
  return askFor(calculator, contract, 'studyloan_compute', [], texts, yearsText, marks, fromAddress);
}

// A download's comma-separated values for the texts, byte for byte what
// the console program writes for the same figures; empty where the figures
// it needs are not all good. The downloads are the contract's.
export function csvText(calculator, contract, download, texts, yearsText, marks, fromAddress) {
  return askFor(calculator, contract, 'studyloan_csv', [contract.downloads.indexOf(download)], texts, yearsText, marks,
    fromAddress);
}
