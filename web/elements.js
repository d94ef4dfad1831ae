// Making the page's elements. Whatever a text holds is only ever set as
// text, never as markup.
const svgNamespace = 'http://www.w3.org/2000/svg';

export function element(name, text, attributes = {}) {
  const node = document.createElement(name);
  if (text !== undefined) {
    node.textContent = text;
  }
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, value);
  }
  return node;
}

export function svgElement(name, attributes = {}, text = undefined) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

// An element with its text as shown, and the calculator's text in
// data-value where the two differ.
export function shownElement(name, shown, consoleText, attributes = {}) {
  const node = element(name, shown, attributes);
  if (String(shown) !== String(consoleText)) {
    node.dataset.value = consoleText;
  }
  return node;
}
