// The page's controller: wires the reader's steps to the page's state
// (page-state.js, which decides what each step does and what shows), asks
// the calculator (the program's own code, compiled to WebAssembly) for its
// answer, and has the other modules place it.
// Every figure shown is the calculator's own text, its digits grouped for
// the reader's language; the script rounds no figure itself.
import { addressLanguage, readAddress } from './address.js';
import { clearingFor, parseAnswer, parseLimits } from './answer.js';
import { answerText, csvText, descriptionText, limitsText, loadCalculator } from './calculator.js';
import { parseDescription } from './contract.js';
import { createChart } from './chart.js';
import { downloadName } from './downloads.js';
import { holdsExtras, maxExtraRows } from './extra-rows.js';
import { figureAsWritten, numberMarks } from './numbers.js';
import {
  answerShown, compareToggled, exampleTried, extraAdded, extraFields, extraRemoved, extraTyped, fieldAnnouncement,
  fieldValue, languageChosen, messagesShown, openedState, pageView, rowChosen, stateAddress, typed,
} from './page-state.js';
import { showClearing, showComparison, showSchedule, showSummary, showTable } from './tables.js';
import { chooseLanguage, numberLocale, wordsFor } from './language.js';
import {
  comparisonLine, errorMessage, extraLimitTexts, figuresLine, limitTexts, notMadeNote, planOf, readingNote, resultLine,
  studyYearsNote, summaryEntries,
} from './words.js';

// The browser's languages, in its order of preference.
const browserLanguages = [...(navigator.languages ?? []), navigator.language].filter(Boolean);
// The reader's language: its words ({ code, locale, say }). Set by
// useLanguage.
let words;
// Figures are the reader's own whatever language the words are in: they
// are read in the browser's own number format (the calculator also takes
// the other common ways of writing them, and says how it read those), and
// the messages and notes about them write numbers that way too.
const readingLocale = browserLanguages[0] ?? 'en';
const marks = numberMarks(readingLocale);
const readingWords = () => ({ ...words, locale: readingLocale });
// The calculator's contract (contract.js), and all its fields' names. Set
// when the calculator has loaded.
let contract;
let allNames;

// The page's own texts in the language: the elements that name their
// text's key (data-text), the title, the description and <html lang>.
function useLanguage(code) {
  words = wordsFor(code, numberLocale(code, browserLanguages));
  document.documentElement.lang = code;
  document.title = words.say('page.title');
  document.querySelector('meta[name="description"]').content = words.say('page.description');
  // (The page comes in English: only other words are set, so that the
  // first paint is not laid out again for nothing.)
  for (const shown of document.querySelectorAll('[data-text]')) {
    const text = words.say(shown.dataset.text);
    if (shown.textContent !== text) {
      shown.textContent = text;
    }
  }
  document.getElementById('language').value = code;
}
// How long a pause in typing is before a field's message is announced.
const pauseMilliseconds = 1000;

const field = (name) => document.getElementById(name);

// A table wider than its place scrolls sideways in its box: the box is then
// a labelled region that the keyboard reaches, with a shadow at the side
// where more is, and otherwise none of these.
function makeScrollBoxesReachable() {
  for (const box of document.querySelectorAll('.scroll')) {
    const scrolls = box.scrollWidth > box.clientWidth;
    box.classList.toggle('scrolls', scrolls);
    if (scrolls) {
      box.setAttribute('tabindex', '0');
      box.setAttribute('role', 'region');
      box.setAttribute('aria-labelledby', box.dataset.labelledby);
    } else {
      box.removeAttribute('tabindex');
      box.removeAttribute('role');
      box.removeAttribute('aria-labelledby');
    }
  }
}

// Each field's message and how its figure was read. A message is shown at
// once, and announced when the person pauses or leaves the field, once; the
// start of a number ("-", "1e") only when they leave it.
function createFieldMessages() {
  const announcer = document.getElementById('announcer');
  let errors = {};
  let announced = {};
  const timers = {};
  const announce = (name, leaving) => {
    const said = fieldAnnouncement(announced, name, errors[name], leaving);
    announced = said.announced;
    if (said.text !== null) {
      announcer.textContent = said.text;
    }
  };
  for (const name of allNames) {
    // The extra payments are typed in their rows' fields.
    const typedIn = holdsExtras(name) ? document.getElementById(`${name}-rows`) : field(name);
    typedIn.addEventListener('input', () => {
      clearTimeout(timers[name]);
      timers[name] = setTimeout(() => announce(name, false), pauseMilliseconds);
    });
    typedIn.addEventListener('focusout', () => {
      clearTimeout(timers[name]);
      announce(name, true);
    });
  }
  return {
    // The errors as the calculator gives them, worded in the reader's
    // language.
    show(calculatorErrors, figures) {
      errors = Object.fromEntries(Object.entries(calculatorErrors).map(([name, error]) => [name,
        { message: errorMessage(error, marks, readingWords()), unfinished: error.unfinished }]));
      announced = messagesShown(announced,
        Object.fromEntries(Object.entries(errors).map(([name, error]) => [name, error.message])));
      for (const name of allNames) {
        const message = errors[name]?.message ?? '';
        // The start of a number is not wrong yet: its message stands
        // muted, and the field is not marked invalid.
        const unfinished = errors[name]?.unfinished ?? false;
        const shown = document.getElementById(`${name}-error`);
        shown.textContent = message;
        shown.classList.toggle('unfinished', unfinished);
        const invalid = message && !unfinished ? 'true' : 'false';
        field(name).setAttribute('aria-invalid', invalid);
        // The extra payments are typed in their rows' fields, which a
        // screen reader reads: each is marked as their message stands.
        if (holdsExtras(name)) {
          for (const input of document.querySelectorAll(`#${name}-rows input`)) {
            input.setAttribute('aria-invalid', invalid);
          }
        }
        const note = document.getElementById(`${name}-note`);
        if (note !== null) {
          note.textContent = readingNote(figures[name], readingWords());
        }
      }
    },
  };
}

// The download links: each made when it is followed, from the figures of
// the moment (figuresNow() gives { texts, yearsText, fromAddress, answer }),
// as the calculator's own comma-separated values.
function makeDownloads(calculator, figuresNow) {
  let url = null;
  for (const download of contract.downloads) {
    const link = document.getElementById(`download-${download}`);
    link.addEventListener('click', (event) => {
      const { texts, yearsText, fromAddress, answer } = figuresNow();
      const text = csvText(calculator, contract, download, texts, yearsText, marks, fromAddress);
      if (text === '') {
        event.preventDefault();
        return;
      }
      if (url !== null) {
        URL.revokeObjectURL(url);
      }
      url = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
      link.href = url;
      link.download = downloadName(download, answer.figures, answer.studyYears);
    });
  }
}

// The button that copies the page's address, and says so.
function makeCopyLink() {
  const said = document.getElementById('copy-status');
  let timer;
  document.getElementById('copy-link').addEventListener('click', () => {
    clearTimeout(timer);
    navigator.clipboard.writeText(window.location.href).then(
      () => { said.textContent = words.say('copy.done'); },
      () => { said.textContent = words.say('copy.failed'); },
    ).then(() => {
      timer = setTimeout(() => { said.textContent = ''; }, 5000);
    });
  });
}

// A plan's extra payments' fields (plan A's extra, plan B's extra_b): a
// row for each, its year of repayment, its amount and a button that
// removes it, each named with the row's number and, for plan B's, the
// plan, and each field with its own limits over it.
function createExtras(fieldName, limits) {
  const list = document.getElementById(`${fieldName}-rows`);
  const add = document.getElementById(`add-${fieldName}`);
  const planB = fieldName !== 'extra';
  const makeRow = () => {
    const row = document.createElement('li');
    row.className = 'extra-row';
    for (const part of [0, 1]) {
      const box = document.createElement('div');
      box.className = 'extra-field';
      const label = document.createElement('label');
      const fieldLimits = document.createElement('span');
      fieldLimits.className = 'limits';
      const input = document.createElement('input');
      Object.assign(input, { type: 'text', spellcheck: false, autocomplete: 'off' });
      input.inputMode = part === 0 ? 'numeric' : 'decimal';
      input.dataset.part = String(part);
      box.append(label, fieldLimits, input);
      row.append(box);
    }
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.className = 'remove-extra';
    row.append(remove);
    return row;
  };
  // Labels and ids by the row's place, so that they follow a removal.
  const name = (row, index) => {
    const n = index + 1;
    const shownLimits = extraLimitTexts(limits, words);
    row.querySelectorAll('input').forEach((input, part) => {
      const which = part === 0 ? 'year' : 'amount';
      input.id = `${fieldName}-${which}-${n}`;
      input.dataset.index = String(index);
      // The field's limits, then the extra payments' message, read with it.
      const fieldLimits = input.previousElementSibling;
      fieldLimits.id = `${input.id}-limits`;
      fieldLimits.textContent = shownLimits[which];
      input.setAttribute('aria-describedby', `${fieldLimits.id} ${fieldName}-error`);
      const label = fieldLimits.previousElementSibling;
      label.htmlFor = input.id;
      const key = planB ? ['label.extraYear_b', 'label.extraAmount_b'] : ['label.extraYear', 'label.extraAmount'];
      label.textContent = words.say(key[part], { n });
    });
    const remove = row.querySelector('button');
    remove.dataset.remove = String(index);
    remove.textContent = words.say(planB ? 'button.removeExtra_b' : 'button.removeExtra', { n });
  };
  return {
    // Shows the rows [[year, amount]]; `relabel` words them again.
    show(rows, relabel = false) {
      while (list.children.length > rows.length) {
        list.lastElementChild.remove();
      }
      while (list.children.length < rows.length) {
        list.append(makeRow());
        name(list.lastElementChild, list.children.length - 1);
      }
      [...list.children].forEach((row, index) => {
        if (relabel || row.querySelector('input').dataset.index !== String(index)) {
          name(row, index);
        }
        row.querySelectorAll('input').forEach((input, part) => {
          if (input.value !== rows[index][part]) {
            input.value = rows[index][part];
          }
        });
      });
      // A plan has an extra payment a year at most.
      add.disabled = rows.length >= maxExtraRows;
    },
    // The year of the row at `index`, or the last row's, or the button
    // that adds one when there is none.
    focus(index) {
      const rows = list.children;
      const row = rows[Math.min(index, rows.length - 1)];
      (row?.querySelector('input') ?? add).focus();
    },
  };
}

function start(calculator) {
  contract = parseDescription(descriptionText(calculator));
  allNames = contract.names.all;
  const limits = parseLimits(limitsText(calculator), contract);
  const showLimits = () => {
    for (const [name, text] of Object.entries(limitTexts(limits, words))) {
      document.getElementById(`${name}-limits`).textContent = text;
    }
  };
  showLimits();
  const { names } = contract;
  // The page's state (page-state.js): each step of the reader's makes a
  // new one, and the page shows it.
  let state = openedState(readAddress(window.location.search, names), names, words.code);
  // The fields show the state's texts (after the address, the example,
  // plan B opened or closed; what is typed is theirs already).
  const extraNames = allNames.filter(holdsExtras);
  const extras = Object.fromEntries(extraNames.map((name) => [name, createExtras(name, limits)]));
  const showExtras = (relabel = false) => {
    for (const name of extraNames) {
      extras[name].show(extraFields(state, name), relabel);
    }
  };
  const showFields = () => {
    for (const name of allNames) {
      const value = fieldValue(state.texts[name]);
      if (field(name).value !== value) {
        field(name).value = value;
      }
    }
    showExtras();
  };
  showFields();
  const status = document.getElementById('status');
  // The status is a live region: written again with the same text, a
  // screen reader says it again, so only a new text is written.
  const announce = (text) => {
    if (status.textContent !== text) {
      status.textContent = text;
    }
  };
  const chart = createChart();
  const messages = createFieldMessages();
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  let now = null;
  makeDownloads(calculator, () => now);
  makeCopyLink();

  // Recomputes everything from the state; after the reader's own steps
  // the address follows, so that it can be shared. In steps (the first
  // answer, as the page opens): the answer line, the table and the
  // summary in one task, then the tables below, the chart and the rest
  // each in a task of its own, so that no task holds the page long; it
  // gives a promise of the last. A later update draws everything anew,
  // and what is left of this one is then dropped.
  let updates = 0;
  const update = ({ byUser = false, reveal = false, inSteps = false } = {}) => {
    updates += 1;
    const thisUpdate = updates;
    const { texts, years: yearsText, fromAddress } = state;
    const answer = parseAnswer(answerText(calculator, contract, texts, yearsText, marks, fromAddress), contract);
    const chosenYears = answer.studyYears;
    now = { texts, yearsText, fromAddress, answer };
    if (byUser) {
      window.history.replaceState(null, '', stateAddress(state, answer, names));
    }
    const view = pageView(state, answer, names);
    state = answerShown(state, answer);
    messages.show(view.errors, answer.figures);
    document.getElementById('output').classList.toggle('stale', view.stale);
    document.getElementById('result-line').classList.toggle('stale', view.stale);
    document.getElementById('example').hidden = !view.exampleOffered;
    announce(view.status === '' ? '' : words.say(view.status));
    if (view.stale) {
      status.classList.remove('visually-hidden');
      return Promise.resolve();
    }
    const { rows } = answer;
    document.getElementById('results').hidden = rows.length === 0;
    document.getElementById('actions').hidden = rows.length === 0;
    // Until there is an answer, its place under the fields says what is
    // missing (the status says it to screen readers).
    const answerLine = document.getElementById('result-line');
    answerLine.classList.toggle('waiting', rows.length === 0);
    status.classList.add('visually-hidden');
    if (rows.length === 0) {
      answerLine.textContent = status.textContent;
    }
    document.getElementById('summary-section').hidden = answer.summary === null;
    document.getElementById('years-note').textContent = studyYearsNote(yearsText, chosenYears, limits, words);
    if (rows.length > 0) {
      showTable(rows, chosenYears, (years) => {
        state = rowChosen(state, years);
        update({ byUser: true, reveal: true });
      }, limits, words);
      const { summary } = answer;
      const clearInYears = answer.figures.clear_in?.plain ?? '';
      const clearing = clearingFor(answer, summary.years);
      const plan = planOf(answer.figures, words.locale);
      showSummary(summary.years, summaryEntries(summary, clearing, clearInYears, limits, words, plan),
        chosenYears !== 0, words);
      document.getElementById('result-line').textContent = resultLine(summary, clearing, clearInYears, limits, words,
        plan);
      document.getElementById('print-figures').textContent = figuresLine(answer.figures, words);
      document.getElementById('not-made').textContent = notMadeNote(summary, words);
      if (performance.getEntriesByName('studyloan-first-table').length === 0) {
        performance.mark('studyloan-first-table'); // for bench/web.mjs
      }
    }
    // The rest, each part its own task in steps, while no later update
    // has drawn everything anew.
    const parts = [() => showTablesBelow(answer), () => showChart(answer), () => settle(answer, reveal)];
    if (!inSteps) {
      parts.forEach((part) => part());
      return Promise.resolve();
    }
    return parts.reduce((before, part) => before.then(() => new Promise((done) => {
      setTimeout(() => {
        if (thisUpdate === updates) {
          part();
        }
        done();
      }, 0);
    })), Promise.resolve());
  };
  // What each plan compared holds, its rise and extra payments too, as
  // read.
  const plansLine = ({ figures }) => {
    const planA = Object.fromEntries(Object.values(names.beside).map((own) => [own, figures[own]]));
    const planB = Object.fromEntries(Object.entries(names.beside).map(([name, own]) => [own, figures[name]]));
    return words.say('join.sentences', {
      sentence: words.say('compare.planA', { figures: figuresLine(planA, words) }),
      next: words.say('compare.planB', { figures: figuresLine(planB, words) }),
    });
  };
  // The comparison, the payments that clear and the schedule.
  const showTablesBelow = (answer) => {
    const compared = answer.comparison.find((row) => row.years === answer.summary?.years);
    document.getElementById('compare-section').hidden = compared === undefined;
    showComparison(answer.comparison, words);
    document.getElementById('compare-summary').textContent = compared ? comparisonLine(compared, limits, words) : '';
    document.getElementById('compare-plans').textContent = compared ? plansLine(answer) : '';
    document.getElementById('clear-in-section').hidden = answer.clearing.length === 0;
    showClearing(answer.clearing, words, planOf(answer.figures, words.locale));
    document.getElementById('schedule-section').hidden = answer.schedule === null;
    if (answer.schedule !== null) {
      showSchedule(answer.schedule, answer.summary, limits, words);
    }
  };
  const showChart = (answer) => {
    if (answer.schedule !== null) {
      chart.show(answer.schedule, answer.summary, limits, words);
    }
  };
  // The summary brought into view when a row was chosen; the boxes that
  // scroll made reachable.
  const settle = (answer, reveal) => {
    if (reveal && answer.summary !== null) {
      const heading = document.getElementById('summary-heading');
      heading.focus({ preventScroll: true });
      heading.scrollIntoView({ behavior: reducedMotion.matches ? 'auto' : 'smooth', block: 'start' });
    }
    makeScrollBoxesReachable();
  };

  // What is typed in a field, and any other field whose text changed
  // without an event of its own (filled in by the browser).
  const readFields = () => {
    for (const name of allNames) {
      // (The extra payments' own fields follow each step.)
      if (!holdsExtras(name) && field(name).value !== fieldValue(state.texts[name])) {
        state = typed(state, name, field(name).value);
      }
    }
  };
  for (const name of allNames) {
    field(name).addEventListener('input', () => {
      state = typed(state, name, field(name).value);
      readFields();
      update({ byUser: true });
    });
  }
  // The extra payments: a row added, typed in or removed, each a step of
  // the state's; a figure still the address's is first written the
  // reader's way.
  const written = (plain) => figureAsWritten(plain, readingLocale);
  for (const name of extraNames) {
    document.getElementById(`add-${name}`).addEventListener('click', () => {
      state = extraAdded(state, written, name);
      extras[name].show(extraFields(state, name));
      extras[name].focus(extraFields(state, name).length - 1);
      update({ byUser: true });
    });
    const rows = document.getElementById(`${name}-rows`);
    rows.addEventListener('input', (event) => {
      const { index, part } = event.target.dataset;
      if (index !== undefined) {
        state = extraTyped(state, Number(index), Number(part), event.target.value, written, name);
        update({ byUser: true });
      }
    });
    rows.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-remove]');
      if (button !== null) {
        const index = Number(button.dataset.remove);
        state = extraRemoved(state, index, written, name);
        extras[name].show(extraFields(state, name));
        extras[name].focus(index);
        update({ byUser: true });
      }
    });
  }
  document.getElementById('figures').addEventListener('submit', (event) => event.preventDefault());
  // Plan B: opened with plan A's figures to change, or closed, its
  // figures dropped.
  const planB = document.getElementById('plan-b');
  const compareButton = document.getElementById('compare-button');
  const showPlanB = () => {
    planB.hidden = !state.planB;
    compareButton.setAttribute('aria-expanded', String(state.planB));
    compareButton.textContent = words.say(state.planB ? 'button.stopComparing' : 'button.compare');
  };
  showPlanB();
  compareButton.addEventListener('click', () => {
    state = compareToggled(state, names);
    showFields();
    showPlanB();
    update({ byUser: true });
    if (state.planB) {
      field('payment_b').focus();
      field('payment_b').select();
    }
  });
  // The example fills the fields in place; its address serves without
  // the script.
  document.getElementById('example-link').addEventListener('click', (event) => {
    event.preventDefault();
    state = exampleTried(state, readAddress(event.currentTarget.search, names), names);
    showFields();
    showPlanB();
    update({ byUser: true });
  });
  // Another language: its words. The figures stay as they were typed and
  // are read as before, in the reader's own way.
  document.getElementById('language').addEventListener('change', (event) => {
    useLanguage(chooseLanguage(event.currentTarget.value, browserLanguages));
    state = languageChosen(state, words.code);
    showLimits();
    showPlanB();
    showExtras(true);
    update({ byUser: true });
  });
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== width) {
      width = window.innerWidth;
      update();
    }
  });
  update({ inSteps: true }).then(() => {
    document.body.dataset.ready = 'true';
  });
}

useLanguage(chooseLanguage(addressLanguage(window.location.search), browserLanguages));
document.getElementById('status').textContent = words.say('status.loading');
loadCalculator(new URL('studyloan.wasm', import.meta.url)).then(start, (error) => {
  document.getElementById('status').textContent = words.say('status.loadFailed', { error: error.message });
});

// Kept for use offline: the site's files, cached by its service worker.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
