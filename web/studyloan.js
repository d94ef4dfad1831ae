// The page's controller, and the only module with state: reads the fields
// and the address, asks the calculator (the program's own code, compiled
// to WebAssembly) for its answer, and has the other modules place it.
// Every figure shown is the calculator's own text, its digits grouped for
// the reader's language; the script rounds no figure itself.
import { addressFor, addressLanguage, readAddress } from './address.js';
import { clearingFor, parseAnswer, parseLimits } from './answer.js';
import { answerText, csvText, descriptionText, limitsText, loadCalculator } from './calculator.js';
import { parseDescription } from './contract.js';
import { createChart } from './chart.js';
import { downloadName } from './downloads.js';
import { numberMarks } from './numbers.js';
import { showClearing, showComparison, showSchedule, showSummary, showTable } from './tables.js';
import { chooseLanguage, numberLocale, wordsFor } from './language.js';
import {
  comparisonLine, errorMessage, figuresLine, limitTexts, readingNote, resultLine, studyYearsNote, summaryEntries,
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
// The calculator's contract (contract.js), and its fields' names: all of
// them, the three figures a table needs, and plan B's beside them. Set
// when the calculator has loaded.
let contract;
let allNames;
let fieldNames;
let planBNames;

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
  const announced = {};
  const timers = {};
  const announce = (name, leaving) => {
    const error = errors[name];
    if (error === undefined || (error.unfinished && !leaving) || announced[name] === error.message) {
      return;
    }
    announced[name] = error.message;
    announcer.textContent = error.message;
  };
  for (const name of allNames) {
    field(name).addEventListener('input', () => {
      clearTimeout(timers[name]);
      timers[name] = setTimeout(() => announce(name, false), pauseMilliseconds);
    });
    field(name).addEventListener('blur', () => {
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
      for (const name of allNames) {
        const message = errors[name]?.message ?? '';
        if (message === '') {
          delete announced[name];
        }
        // The start of a number is not wrong yet: its message stands
        // muted, and the field is not marked invalid.
        const unfinished = errors[name]?.unfinished ?? false;
        const shown = document.getElementById(`${name}-error`);
        shown.textContent = message;
        shown.classList.toggle('unfinished', unfinished);
        field(name).setAttribute('aria-invalid', message && !unfinished ? 'true' : 'false');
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

function start(calculator) {
  contract = parseDescription(descriptionText(calculator));
  ({ all: allNames, figures: fieldNames, planB: planBNames } = contract.names);
  const limits = parseLimits(limitsText(calculator), contract);
  const showLimits = () => {
    for (const [name, text] of Object.entries(limitTexts(limits, words))) {
      document.getElementById(`${name}-limits`).textContent = text;
    }
  };
  showLimits();
  const address = readAddress(window.location.search, contract.names);
  // The fields that still hold the address's text, and that text where a
  // field cannot hold it as it is (a text field drops line breaks): it
  // stands for the field's value until the field is edited, so that the
  // calculator sees, and refuses, what the address holds.
  const fromAddress = {};
  const addressTexts = {};
  for (const [name, text] of Object.entries(address.texts)) {
    field(name).value = text;
    fromAddress[name] = true;
    if (field(name).value !== text) {
      addressTexts[name] = text;
    }
  }
  let yearsText = address.years;
  // The language the reader chose, or the address named, which the address
  // keeps; '' where the browser's languages chose it.
  let chosenLanguage = address.language === '' ? '' : words.code;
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
  let shownOnce = false;
  let now = null;
  makeDownloads(calculator, () => now);
  makeCopyLink();

  // Recomputes everything from the fields; after the user's own changes the
  // address follows, so that it can be shared.
  const update = ({ byUser = false, reveal = false } = {}) => {
    const texts = Object.fromEntries(allNames.map((name) => [name, addressTexts[name] ?? field(name).value]));
    const answer = parseAnswer(answerText(calculator, contract, texts, yearsText, marks, fromAddress), contract);
    const chosenYears = answer.studyYears;
    now = { texts, yearsText, fromAddress: { ...fromAddress }, answer };
    if (byUser) {
      window.history.replaceState(null, '',
        addressFor({ texts, fromAddress, figures: answer.figures, years: yearsText, language: chosenLanguage },
          contract.names));
    }
    // An empty field waits for its figure: no message for it yet.
    const errors = {};
    for (const name of allNames) {
      if (answer.errors[name] && texts[name].trim() !== '') {
        errors[name] = answer.errors[name];
      }
    }
    messages.show(errors, answer.figures);
    const figureErrors = fieldNames.map((name) => answer.errors[name]).filter(Boolean);
    // A figure still being typed ("-", "1e") leaves the last tables up,
    // marked out of date.
    const unfinished = answer.rows.length === 0 && shownOnce && figureErrors.length > 0
      && figureErrors.every((error) => error.unfinished);
    document.getElementById('output').classList.toggle('stale', unfinished);
    document.getElementById('result-line').classList.toggle('stale', unfinished);
    document.getElementById('example').hidden = allNames.some((name) => texts[name].trim() !== '');
    if (unfinished) {
      announce(words.say('status.outOfDate'));
      status.classList.remove('visually-hidden');
      return;
    }
    const { rows } = answer;
    const complete = fieldNames.every((name) => texts[name].trim() !== '');
    announce(rows.length > 0 ? '' : words.say(complete ? 'status.allGood' : 'status.enter'));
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
      shownOnce = true;
      showTable(rows, chosenYears, (years) => {
        yearsText = String(years);
        update({ byUser: true, reveal: true });
      }, limits, words);
      const { summary } = answer;
      const clearInYears = answer.figures.clear_in?.plain ?? '';
      const clearing = clearingFor(answer, summary.years);
      showSummary(summary.years, summaryEntries(summary, clearing, clearInYears, limits, words), chosenYears !== 0,
        words);
      document.getElementById('result-line').textContent = resultLine(summary, clearing, clearInYears, limits, words);
      document.getElementById('print-figures').textContent = figuresLine(texts, words);
      if (performance.getEntriesByName('studyloan-first-table').length === 0) {
        performance.mark('studyloan-first-table'); // for bench/web.mjs
      }
    }
    const compared = answer.comparison.find((row) => row.years === answer.summary?.years);
    document.getElementById('compare-section').hidden = compared === undefined;
    showComparison(answer.comparison, words);
    document.getElementById('compare-summary').textContent = compared ? comparisonLine(compared, limits, words) : '';
    document.getElementById('clear-in-section').hidden = answer.clearing.length === 0;
    showClearing(answer.clearing, words);
    document.getElementById('schedule-section').hidden = answer.schedule === null;
    if (answer.schedule !== null) {
      showSchedule(answer.schedule, answer.summary, limits, words);
      chart.show(answer.schedule, answer.summary, limits, words);
    }
    if (reveal && answer.summary !== null) {
      const heading = document.getElementById('summary-heading');
      heading.focus({ preventScroll: true });
      heading.scrollIntoView({ behavior: reducedMotion.matches ? 'auto' : 'smooth', block: 'start' });
    }
    makeScrollBoxesReachable();
  };

  for (const name of allNames) {
    field(name).addEventListener('input', () => {
      delete addressTexts[name];
      delete fromAddress[name];
      update({ byUser: true });
    });
  }
  document.getElementById('figures').addEventListener('submit', (event) => event.preventDefault());
  // Plan B: opened with plan A's figures to change, or closed, its
  // figures dropped.
  const planB = document.getElementById('plan-b');
  const compareButton = document.getElementById('compare-button');
  const showPlanB = (shown) => {
    planB.hidden = !shown;
    compareButton.setAttribute('aria-expanded', String(shown));
    compareButton.textContent = words.say(shown ? 'button.stopComparing' : 'button.compare');
  };
  showPlanB(planBNames.some((name) => field(name).value !== ''));
  compareButton.addEventListener('click', () => {
    const opening = planB.hidden;
    planBNames.forEach((name, index) => {
      field(name).value = opening ? field(fieldNames[index]).value : '';
      delete addressTexts[name];
      delete fromAddress[name];
    });
    showPlanB(opening);
    update({ byUser: true });
    if (opening) {
      field('payment_b').focus();
      field('payment_b').select();
    }
  });
  // The example fills the fields in place; its address serves without
  // the script.
  document.getElementById('example-link').addEventListener('click', (event) => {
    event.preventDefault();
    const example = readAddress(event.currentTarget.search, contract.names);
    for (const name of allNames) {
      field(name).value = example.texts[name] ?? '';
      delete addressTexts[name];
      delete fromAddress[name];
    }
    yearsText = example.years;
    showPlanB(false);
    update({ byUser: true });
  });
  // Another language: its words. The figures stay as they were typed and
  // are read as before, in the reader's own way.
  document.getElementById('language').addEventListener('change', (event) => {
    useLanguage(chooseLanguage(event.currentTarget.value, browserLanguages));
    chosenLanguage = words.code;
    showLimits();
    showPlanB(!planB.hidden);
    update({ byUser: true });
  });
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== width) {
      width = window.innerWidth;
      update();
    }
  });
  update();
  document.body.dataset.ready = 'true';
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
