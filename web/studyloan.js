// The page's script: reads the fields and the address, asks the program's
// WebAssembly module for the table and the schedule, and places the texts
// it returns. Every figure shown is the module's own text; the script
// formats no number. Whatever the fields or the address hold is only ever
// shown as text.

const fieldNames = ['rate', 'loan', 'payment'];
const firstStudyYears = 4;
const lastStudyYears = 10;
const svgNamespace = 'http://www.w3.org/2000/svg';

// ---- The module -------------------------------------------------------------

// The module needs no system: what its C library asks of one is answered
// with "not supported", and nothing is read or written.
function systemImports(module) {
  const notSupported = 52;
  const imports = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.kind !== 'function') {
      continue;
    }
    imports[entry.module] ??= {};
    imports[entry.module][entry.name] = () => notSupported;
  }
  return imports;
}

async function loadModule() {
  const url = new URL('studyloan.wasm', import.meta.url);
  const bytes = await (await fetch(url)).arrayBuffer();
  const module = await WebAssembly.compile(bytes);
  const imports = systemImports(module);
  let memory = null;
  const system = imports.wasi_snapshot_preview1 ?? {};
  // No environment: zero variables in zero bytes.
  system.environ_sizes_get = (count, size) => {
    const view = new DataView(memory.buffer);
    view.setUint32(count, 0, true);
    view.setUint32(size, 0, true);
    return 0;
  };
  system.environ_get = () => 0;
  system.proc_exit = (status) => {
    throw new Error(`the calculator stopped (status ${status})`);
  };
  const instance = await WebAssembly.instantiate(module, imports);
  memory = instance.exports.memory;
  instance.exports._initialize();
  return instance.exports;
}

// The module's lines for the figures, each split into its fields.
function compute(program, texts, scheduleYears) {
  const encoder = new TextEncoder();
  const pointers = texts.map((text) => {
    const bytes = encoder.encode(text);
    const pointer = program.studyloan_allocate(bytes.length + 1);
    const memory = new Uint8Array(program.memory.buffer);
    memory.set(bytes, pointer);
    memory[pointer + bytes.length] = 0;
    return pointer;
  });
  const result = program.studyloan_compute(...pointers, scheduleYears);
  const memory = new Uint8Array(program.memory.buffer);
  let end = result;
  while (memory[end] !== 0) {
    end += 1;
  }
  const text = new TextDecoder().decode(memory.subarray(result, end));
  pointers.forEach((pointer) => program.studyloan_release(pointer));
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// ---- Placing the texts ----------------------------------------------------------

function element(name, text, attributes = {}) {
  const node = document.createElement(name);
  if (text !== undefined) {
    node.textContent = text;
  }
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, value);
  }
  return node;
}

function svgElement(name, attributes = {}, text = undefined) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

function showErrors(lines) {
  for (const name of fieldNames) {
    const line = lines.find((fields) => fields[0] === 'error' && fields[1] === name);
    const message = line ? line[2] : '';
    document.getElementById(`${name}-error`).textContent = message;
    document.getElementById(name).setAttribute('aria-invalid', line ? 'true' : 'false');
  }
}

function showTable(rows, chosenYears, choose) {
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const [, years, debt, ...rest] of rows) {
    const row = element('tr');
    const first = element('td');
    const button = element('button', years, {
      type: 'button',
      'aria-label': `${years} study years: show the schedule`,
      'aria-pressed': String(Number(years) === chosenYears),
    });
    button.addEventListener('click', () => choose(Number(years)));
    first.append(button);
    row.append(first, element('td', debt));
    if (rest.length === 2) {
      row.append(element('td', rest[0]), element('td', rest[1]));
    } else {
      row.append(element('td', rest[0], { colspan: '2', class: 'verdict' }));
    }
    if (Number(years) === chosenYears) {
      row.classList.add('chosen');
    }
    body.append(row);
  }
}

function showSchedule(lines, studyYears) {
  const years = lines.filter((fields) => fields[0] === 'year');
  const total = lines.find((fields) => fields[0] === 'total');
  const verdict = lines.find((fields) => fields[0] === 'verdict');
  const paymentYears = years.length - studyYears;

  document.getElementById('schedule-heading').textContent =
    `Schedule for ${studyYears} study years`;
  const body = document.querySelector('#schedule tbody');
  body.replaceChildren();
  for (const [, year, phase, borrowed, paid, debt] of years) {
    const row = element('tr', undefined, { class: phase });
    row.append(element('td', year), element('td', phase), element('td', borrowed),
      element('td', paid), element('td', debt));
    body.append(row);
  }
  const foot = document.querySelector('#schedule tfoot');
  foot.replaceChildren();
  const totals = element('tr');
  totals.append(element('th', 'Total', { scope: 'row', colspan: '2' }),
    element('td', total[1]), element('td', total[2]), element('td', ''));
  foot.append(totals);
  const closing = element('tr');
  if (verdict) {
    closing.append(element('td', verdict[1], { colspan: '5', class: 'verdict' }));
  } else {
    closing.append(element('th', 'Interest paid', { scope: 'row', colspan: '3' }),
      element('td', total[3], { colspan: '2' }));
  }
  foot.append(closing);

  showChart(years, studyYears, paymentYears, verdict);
}

// The debt at the end of each year: rising while studying, falling (or not)
// while repaying, with the end of study and, for a row not repaid, the
// 50-year limit marked.
function showChart(years, studyYears, paymentYears, verdict) {
  const svg = document.getElementById('chart');
  svg.replaceChildren();
  // As wide as its place on the page, so that its labels keep their size.
  const width = Math.round(Math.min(640, Math.max(300, svg.parentElement.clientWidth || 640)));
  const height = width < 480 ? 300 : 360;
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  const left = 72;
  const right = 16;
  const top = 28;
  const bottom = 56;
  const values = years.map((fields) => Number(fields[6]));
  const finite = values.filter((value) => Number.isFinite(value));
  const highest = Math.max(0, ...finite);
  const lowest = Math.min(0, ...finite);
  const span = highest - lowest || 1;
  const x = (index) => left + ((index + 0.5) / years.length) * (width - left - right);
  const y = (value) => {
    const clamped = Number.isFinite(value) ? value : (value > 0 ? highest : lowest);
    return top + ((highest - clamped) / span) * (height - top - bottom);
  };

  const description = verdict
    ? `${verdict[1]} Debt over ${studyYears} study years and ${paymentYears} repayment years.`
    : `Debt over ${studyYears} study years and ${paymentYears} repayment years, repaid in year ${years.length}.`;
  svg.append(svgElement('title', { id: 'chart-title' }, `Debt at the end of each year. ${description}`));

  // Axes and their labels; the highest debt's label is the module's text.
  const highestIndex = values.indexOf(Math.max(...finite, -Infinity));
  svg.append(
    svgElement('line', { x1: left, y1: top, x2: left, y2: height - bottom, class: 'axis' }),
    svgElement('line', { x1: left, y1: y(0), x2: width - right, y2: y(0), class: 'axis' }),
    svgElement('text', { x: left - 6, y: y(0) + 4, class: 'tick end' }, '0'),
    svgElement('text', { x: (left + width - right) / 2, y: height - 12, class: 'label middle' }, 'Year'),
    svgElement('text', { x: 14, y: top - 12, class: 'label' }, 'Debt at year end'),
  );
  if (highestIndex >= 0 && values[highestIndex] > 0) {
    svg.append(svgElement('text', { x: left - 6, y: y(values[highestIndex]) + 4, class: 'tick end' },
      years[highestIndex][5]));
  }
  for (const index of [0, studyYears - 1, years.length - 1]) {
    svg.append(svgElement('text', { x: x(index), y: height - bottom + 18, class: 'tick middle' },
      years[index][1]));
  }

  // The end of study, and the limit of 50 repayment years.
  const graduation = (x(studyYears - 1) + x(studyYears)) / 2;
  svg.append(svgElement('line', { x1: graduation, y1: top, x2: graduation, y2: height - bottom, class: 'marker' }),
    svgElement('text', { x: graduation + 4, y: height - bottom - 6, class: 'note' }, 'graduation'));
  if (verdict) {
    const limit = x(years.length - 1);
    svg.append(svgElement('line', { x1: limit, y1: top, x2: limit, y2: height - bottom, class: 'limit' }),
      svgElement('text', { x: limit - 4, y: height - bottom - 6, class: 'note end' }, '50-year limit'));
  }

  svg.append(svgElement('polyline', {
    points: values.map((value, index) => `${x(index)},${y(value)}`).join(' '),
    class: 'line',
  }));
  years.forEach((fields, index) => {
    const mark = svgElement('circle', {
      cx: x(index), cy: y(values[index]), r: 3.5, class: `mark ${fields[2]}`,
    });
    mark.append(svgElement('title', {}, `Year ${fields[1]}: ${fields[5]}`));
    svg.append(mark);
  });
}

// ---- The page's state: the fields and the address ---------------------------------

function readAddress() {
  const parameters = new URLSearchParams(window.location.search);
  for (const name of fieldNames) {
    const value = parameters.get(name);
    if (value !== null) {
      document.getElementById(name).value = value;
    }
  }
  const years = Number(parameters.get('years'));
  return Number.isInteger(years) && years >= firstStudyYears && years <= lastStudyYears ? years : 0;
}

function writeAddress(chosenYears) {
  const parameters = new URLSearchParams();
  for (const name of fieldNames) {
    parameters.set(name, document.getElementById(name).value);
  }
  if (chosenYears !== 0) {
    parameters.set('years', String(chosenYears));
  }
  window.history.replaceState(null, '', `?${parameters}`);
}

function start(program) {
  let chosenYears = readAddress();
  const status = document.getElementById('status');

  // Recomputes everything from the fields; after the user's own changes the
  // address follows, so that it can be shared.
  const update = ({ byUser = false, focusSchedule = false } = {}) => {
    const texts = fieldNames.map((name) => document.getElementById(name).value);
    const lines = compute(program, texts, chosenYears);
    // An empty field waits for its figure: no message for it yet.
    showErrors(lines.filter((fields) => !(fields[0] === 'error' &&
      texts[fieldNames.indexOf(fields[1])].trim() === '')));
    const rows = lines.filter((fields) => fields[0] === 'row');
    const results = document.getElementById('results');
    const scheduleSection = document.getElementById('schedule-section');
    results.hidden = rows.length === 0;
    const complete = texts.every((text) => text.trim() !== '');
    status.textContent = rows.length > 0 ? ''
      : complete ? 'The table shows once all three figures are good.'
        : 'Enter the three figures to see the table.';
    if (rows.length > 0) {
      showTable(rows, chosenYears, (years) => {
        chosenYears = years;
        update({ byUser: true, focusSchedule: true });
      });
      if (performance.getEntriesByName('studyloan-first-table').length === 0) {
        performance.mark('studyloan-first-table'); // for bench/web.mjs
      }
    }
    scheduleSection.hidden = rows.length === 0 || chosenYears === 0;
    if (!scheduleSection.hidden) {
      showSchedule(lines, chosenYears);
      if (focusSchedule) {
        document.getElementById('schedule-heading').focus();
      }
    }
    if (byUser) {
      writeAddress(chosenYears);
    }
  };

  for (const name of fieldNames) {
    document.getElementById(name).addEventListener('input', () => update({ byUser: true }));
  }
  document.getElementById('figures').addEventListener('submit', (event) => event.preventDefault());
  window.addEventListener('resize', () => update());
  update();
  document.body.dataset.ready = 'true';
}

loadModule().then(start, (error) => {
  document.getElementById('status').textContent = `The calculator could not be loaded: ${error.message}`;
});
