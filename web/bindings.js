// The page's controls, each bound to what it asks for: each binding turns
// a control's events into a call of its handler with what the person did,
// and the controller (studyloan.js) makes that a step of the page's state.
import { holdsExtras } from './extra-rows.js';

const byId = (id) => document.getElementById(id);

// The fields typed in: typed(name, values), values being what every field
// but the extra payments' shows.
export function bindFields(names, typed) {
  const shownNames = names.all.filter((name) => !holdsExtras(names, name));
  for (const name of shownNames) {
    byId(name).addEventListener('input', () => {
      typed(name, Object.fromEntries(shownNames.map((shown) => [shown, byId(shown).value])));
    });
  }
  byId('figures').addEventListener('submit', (event) => event.preventDefault());
}

// A plan's extra payments (field `name`): added(), typed(index, part,
// text) and removed(index), index the row's from 0, part 0 for its year and
// 1 for its amount.
export function bindExtras(name, { added, typed, removed }) {
  byId(`add-${name}`).addEventListener('click', () => added());
  const rows = byId(`${name}-rows`);
  rows.addEventListener('input', (event) => {
    const { index, part } = event.target.dataset;
    if (index !== undefined) {
      typed(Number(index), Number(part), event.target.value);
    }
  });
  rows.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-remove]');
    if (button !== null) {
      removed(Number(button.dataset.remove));
    }
  });
}

// "Compare with another plan" and "Stop comparing".
export function bindCompare(toggled) {
  byId('compare-button').addEventListener('click', () => toggled());
}

// The example fills the fields in place: tried(search), its address's
// query; the address serves without the script.
export function bindExample(tried) {
  byId('example-link').addEventListener('click', (event) => {
    event.preventDefault();
    tried(event.currentTarget.search);
  });
}

// The language picker: chosen(code).
export function bindLanguage(chosen) {
  byId('language').addEventListener('change', (event) => chosen(event.currentTarget.value));
}

// Another width of the window (not of its height: a phone's address bar
// coming and going lays nothing out again).
export function bindWidth(changed) {
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== width) {
      width = window.innerWidth;
      changed();
    }
  });
}

// The download links (`downloads`, the contract's): each made when it is
// followed, from followed(download), { text, name } of the file or null
// for none.
export function bindDownloads(downloads, followed) {
  let url = null;
  for (const download of downloads) {
    const link = byId(`download-${download}`);
    link.addEventListener('click', (event) => {
      const file = followed(download);
      if (file === null) {
        event.preventDefault();
        return;
      }
      if (url !== null) {
        URL.revokeObjectURL(url);
      }
      url = URL.createObjectURL(new Blob([file.text], { type: 'text/csv' }));
      link.href = url;
      link.download = file.name;
    });
  }
}

// The button that copies the page's address, and says so in the words of
// the moment (`words()`).
export function bindCopyLink(words) {
  const said = byId('copy-status');
  let timer;
  byId('copy-link').addEventListener('click', () => {
    clearTimeout(timer);
    navigator.clipboard.writeText(window.location.href).then(
      () => { said.textContent = words().say('copy.done'); },
      () => { said.textContent = words().say('copy.failed'); },
    ).then(() => {
      timer = setTimeout(() => { said.textContent = ''; }, 5000);
    });
  });
}
