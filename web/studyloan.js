// The page's controller: binds each of the page's controls to a step of
// the page's state (page-state.js, which decides what each step does and
// what shows), asks the calculator (the program's own code, compiled to
// WebAssembly) for its answer to the state, and has the view
// (page-view.js) draw them.
// Every figure shown is the calculator's own text, its digits grouped for
// the reader's language; the script rounds no figure itself.
import { addressLanguage, readAddress } from './address.js';
import { parseAnswer, parseLimits } from './answer.js';
import {
  bindCompare, bindCopyLink, bindDownloads, bindExample, bindExtras, bindFields, bindLanguage, bindWidth,
} from './bindings.js';
import { answerText, csvText, descriptionText, limitsText, loadCalculator } from './calculator.js';
import { parseDescription } from './contract.js';
import { downloadName } from './downloads.js';
import { extraFieldNames } from './extra-rows.js';
import { figureAsWritten, numberMarks } from './numbers.js';
import {
  answerShown, compareToggled, exampleTried, extraAdded, extraRemoved, extraTyped, fieldTyped, languageChosen,
  openedState, rowChosen, widthChanged,
} from './page-state.js';
import { createView, showWords } from './page-view.js';
import { chooseLanguage, numberLocale, wordsFor } from './language.js';

// The browser's languages, in its order of preference.
const browserLanguages = [...(navigator.languages ?? []), navigator.language].filter(Boolean);
// Figures are the reader's own whatever language the words are in: they
// are read in the browser's own number format (the calculator also takes
// the other common ways of writing them, and says how it read those), and
// the messages and notes about them write numbers that way too.
const readingLocale = browserLanguages[0] ?? 'en';
const marks = numberMarks(readingLocale);
// A figure's plain form as the reader writes it: an extra payment's amount
// still the address's, once the person edits the rows.
const written = (plain) => figureAsWritten(plain, readingLocale);

// The page as it stands: its state, the calculator's answer to it and the
// reader's language's words ({ code, locale, say }).
const page = { state: null, answer: null, words: null };

// The words of the language chosen by `code` (or the browser's), shown.
function useLanguage(code) {
  page.words = wordsFor(code, numberLocale(code, browserLanguages));
  showWords(page.words);
}

// Each control's events, as steps of the state: `step(change)` makes the
// state `change(state)` and draws it.
function bindControls(calculator, contract, step) {
  const { names } = contract;
  bindFields(names, (name, values) => step((state) => fieldTyped(state, name, values)));
  for (const name of extraFieldNames(names)) {
    bindExtras(name, {
      added: () => step((state) => extraAdded(state, written, name)),
      typed: (index, part, text) => step((state) => extraTyped(state, index, part, text, written, name)),
      removed: (index) => step((state) => extraRemoved(state, index, written, name)),
    });
  }
  bindCompare(() => step((state) => compareToggled(state, names)));
  bindExample((search) => step((state) => exampleTried(state, readAddress(search, names), names)));
  bindLanguage((code) => {
    useLanguage(chooseLanguage(code, browserLanguages));
    step((state) => languageChosen(state, page.words.code));
  });
  bindWidth(() => step(widthChanged));
  // The downloads: the calculator's own comma-separated values for the
  // figures of the moment.
  bindDownloads(contract.downloads, (download) => {
    const { state, answer } = page;
    const text = csvText(calculator, contract, download, state.texts, state.years, marks, state.fromAddress);
    return text === '' ? null : { text, name: downloadName(download, answer.figures, answer.studyYears) };
  });
  bindCopyLink(() => page.words);
}

function start(calculator) {
  const contract = parseDescription(descriptionText(calculator));
  const { names } = contract;
  const limits = parseLimits(limitsText(calculator), contract);
  page.state = openedState(readAddress(window.location.search, names), names, page.words.code);
  let view = null;
  // Draws the state with the calculator's answer to it; gives a promise of
  // the last of its steps (`inSteps`: page-view.js).
  const draw = (inSteps = false) => {
    const { texts, years, fromAddress } = page.state;
    page.answer = parseAnswer(answerText(calculator, contract, texts, years, marks, fromAddress), contract);
    const drawn = view.render(page.state, page.answer, page.words, inSteps);
    page.state = answerShown(page.state, page.answer);
    return drawn;
  };
  const step = (change) => {
    page.state = change(page.state);
    draw();
  };
  const choose = (years) => step((state) => rowChosen(state, years));
  view = createView({ names, fields: contract.fields, limits, marks, readingLocale, choose });
  bindControls(calculator, contract, step);
  draw(true).then(() => {
    document.body.dataset.ready = 'true';
  });
}

useLanguage(chooseLanguage(addressLanguage(window.location.search), browserLanguages));
document.getElementById('status').textContent = page.words.say('status.loading');
loadCalculator(new URL('studyloan.wasm', import.meta.url)).then(start, (error) => {
  document.getElementById('status').textContent = page.words.say('status.loadFailed', { error: error.message });
});

// Kept for use offline: the site's files, cached by its service worker.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
