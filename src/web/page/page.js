// The page's behaviour: the typed text goes to the WebAssembly module on every change, and the
// page shows what comes back (the lines, the pictures, the reader's message); the switches are
// remembered in the browser; Copy and Print act on the solution shown.
"use strict";

const kTexts = {
  switches: {
    "second-formula": "Формула для чётного b",
    "vieta-guess": "Подбор корней по теореме Виета",
    "shortcuts": "Корни по сумме коэффициентов",
    "completing-square": "Выделение полного квадрата",
    "vieta-check": "Проверка по теореме Виета",
    "substitution": "Проверка подстановкой",
    "complex": "Комплексные корни при D < 0",
    "discriminant": "Решить и через дискриминант",
    "intervals": "Метод интервалов",
    "graphical": "Графический способ для системы",
    "graph": "График",
  },
  notApplying: "Не подходит к этому заданию: ",
  stale: "Последнее решённое: ",
  copied: "Скопировано",
  copyFailed: "Не удалось скопировать",
  missingPlace: "\u00a0\u00a0",
  loadFailed: "Не удалось загрузить решатель: ",
  example: "3x^2 - 2x - 4 = 0",
  // The checker's marks, and the words a screen reader says for them before the line.
  marks: {
    right: {sign: "✓", word: "верно"},
    wrong: {sign: "✗", word: "ошибка"},
    notJudged: {sign: "·", word: "не проверяется"},
  },
  solutionNumber: "№ ",
};
const kStoredParts = "morvela.parts";
const kStoredText = "morvela.text";
const kStoredCheck = "morvela.check";
const kDefaultParts = ["graph"];

const $ = (id) => document.getElementById(id);

const state = {
  module: null,
  parts: [],        // {name, caption, bit, input, label}
  page: null,       // the last page composed: {text, html, ...}
  pageText: "",     // the text it was composed from
  // For the measurements: ms from each input event (or from opening, for the first page) to
  // the new solution laid out, and to the next frame that shows it.
  layoutTimes: [],
  frameTimes: [],
  cell: 0,  // a cell of the page's squares in CSS pixels, as the browser lays out 5 mm
  checkedText: null,  // the pupil's text the checked page shows
  sheet: null,        // the worksheet made last: {text, html}
  kindCounts: [],     // {name, input}: the worksheet's kinds and how many of each
};

function call(name, types, args) {
  return state.module.ccall(name, "string", types, args);
}

function partsMask() {
  let mask = 0;
  for (const part of state.parts) {
    if (part.input.checked) mask |= 1 << part.bit;
  }
  return mask >>> 0;
}

function storedParts() {
  try {
    const stored = localStorage.getItem(kStoredParts);
    return stored === null ? kDefaultParts : JSON.parse(stored);
  } catch (e) {
    return kDefaultParts;
  }
}

function remember(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch (e) {
    // A browser that keeps nothing (a private window, a file with storage off) still works.
  }
}

function buildSwitches() {
  const fieldset = $("parts");
  const on = new Set(storedParts());
  for (const part of JSON.parse(call("morvela_parts", [], [])).parts) {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "checkbox";
    input.name = part.name;
    input.id = "part-" + part.name;
    input.checked = on.has(part.name);
    input.title = part.caption;
    input.addEventListener("change", () => {
      remember(kStoredParts,
               JSON.stringify(state.parts.filter((p) => p.input.checked).map((p) => p.name)));
      update(performance.now());
    });
    const caption = document.createElement("span");
    caption.textContent = kTexts.switches[part.name] || part.caption;
    const why = document.createElement("span");
    why.className = "sr-only";
    label.append(input, caption, why);
    fieldset.append(label);
    state.parts.push({...part, input, label, why});
  }
}

function lineElement(line) {
  if (line.svg !== undefined) {
    const figure = document.createElement("figure");
    const img = document.createElement("img");
    img.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(line.svg);
    img.width = line.width;
    img.height = line.height;
    img.alt = line.spoken;
    figure.append(img);
    return figure;
  }
  const div = document.createElement("div");
  div.className = "line " + line.role;
  const spoken = document.createElement("span");
  spoken.className = "sr-only";
  spoken.textContent = line.spoken;
  const shown = document.createElement("div");
  shown.setAttribute("aria-hidden", "true");
  shown.innerHTML = line.html;
  div.append(spoken, shown);
  return div;
}

// A cell of the page's squares in CSS pixels (--cell, 5 mm).
function cellPixels() {
  const probe = document.createElement("div");
  probe.style.width = "var(--cell)";
  $("sheet").append(probe);
  const cell = probe.getBoundingClientRect().width;
  probe.remove();
  return cell;
}

// Each picture's top moved down onto the next line of the page's squares, as a pupil starts a
// drawing on a line of the grid; the picture's own squares are the page's size, so they fall on
// the page's. A picture wider than the page scrolls, and can then be scrolled from the keyboard.
function alignPictures() {
  const sheet = $("sheet");
  if (sheet.hidden) return;
  state.cell = state.cell || cellPixels();
  const cell = state.cell;
  for (const figure of sheet.querySelectorAll("figure")) {
    figure.style.marginTop = "";
    const top = figure.getBoundingClientRect().top - sheet.getBoundingClientRect().top;
    const gap = Math.ceil(top / cell - 1e-3) * cell - top;
    figure.style.marginTop = `${parseFloat(getComputedStyle(figure).marginTop) + gap}px`;
    if (figure.scrollWidth > figure.clientWidth) {
      figure.tabIndex = 0;
    } else {
      figure.removeAttribute("tabindex");
    }
  }
}

function showPage(page, text) {
  const sheet = $("sheet");
  sheet.replaceChildren(...page.lines.filter((l) => l.svg !== undefined || l.html).map(lineElement));
  sheet.hidden = false;
  alignPictures();
  state.page = page;
  state.pageText = text;
  for (const part of state.parts) {
    const why = page.notApplying[part.name] || "";
    part.label.classList.toggle("not-applying", why !== "");
    part.input.disabled = why !== "";
    part.input.title = why ? part.caption + ". " + kTexts.notApplying + why : part.caption;
    part.why.textContent = why ? ". " + kTexts.notApplying + why : "";
  }
}

function showMessage(result, text) {
  const box = $("message");
  const input = $("equation");
  if (!result || result.ok) {
    box.hidden = true;
    input.removeAttribute("aria-invalid");
    return;
  }
  $("message-text").textContent = result.message;
  const marked = $("message-marked");
  const mark = document.createElement("mark");
  mark.textContent = text.slice(result.from, result.to) || kTexts.missingPlace;
  marked.replaceChildren(text.slice(0, result.from), mark, text.slice(result.to));
  box.hidden = false;
  input.setAttribute("aria-invalid", "true");
}

function update(started) {
  const text = $("equation").value;
  remember(kStoredText, text);
  const blank = text.trim() === "";
  const result = blank ? null : JSON.parse(call("morvela_page", ["string", "number"],
                                                [text, partsMask()]));
  showMessage(result, text);
  if (result && result.ok) {
    showPage(result, text);
  }
  if (blank) {
    $("sheet").hidden = true;
    state.page = null;
  }
  const stale = result !== null && !result.ok && state.page !== null;
  $("sheet").classList.toggle("stale", stale);
  $("stale").hidden = !stale;
  $("stale").textContent = stale ? kTexts.stale + state.pageText : "";
  const understood = result && result.ok ? result.understood.join("\n") : "";
  $("understood").textContent = understood;
  $("understood").hidden = understood === "";
  $("copy").disabled = $("print").disabled = state.page === null || stale;
  void $("sheet").offsetHeight;  // the layout, which the next frame only paints
  state.layoutTimes.push(performance.now() - started);
  requestAnimationFrame(() => {
    state.frameTimes.push(performance.now() - started);
    document.body.dataset.painted = String(state.frameTimes.length);
  });
}

function checkedLine(kind, text) {
  const div = document.createElement("div");
  div.className = "line " + kind;
  div.textContent = text;
  return div;
}

// A line of the pupil's with its mark in the margin; the mark's word for a screen reader.
function markedLine(line) {
  const div = checkedLine("pupil", "");
  const mark = kTexts.marks[line.mark];
  div.dataset.mark = line.mark;
  const sign = document.createElement("span");
  sign.className = "mark";
  sign.setAttribute("aria-hidden", "true");
  sign.textContent = mark.sign;
  const word = document.createElement("span");
  word.className = "sr-only";
  word.textContent = mark.word + ": ";
  div.append(sign, word, line.text);
  return div;
}

// The pupil's own solution checked as morvela --check checks it: each solution (several are
// separated by a blank line) under its number, the task, each line with its mark, the reasons
// under the first wrong line, the verdict; or why it cannot be checked.
function updateCheck() {
  const text = $("own-solution").value;
  remember(kStoredCheck, text);
  const box = $("checked");
  const solutions = text.trim() === "" ? [] :
      JSON.parse(call("morvela_check", ["string"], [text])).solutions;
  const lines = [];
  solutions.forEach((solution, i) => {
    if (solutions.length > 1) lines.push(checkedLine("heading", kTexts.solutionNumber + (i + 1)));
    if (!solution.ok) {
      lines.push(checkedLine("message", solution.message));
      return;
    }
    lines.push(checkedLine("task", solution.task));
    for (const line of solution.lines) {
      lines.push(markedLine(line));
      lines.push(...line.explanation.map((sentence) => checkedLine("explanation", sentence)));
    }
    lines.push(checkedLine("verdict", solution.verdict));
  });
  box.replaceChildren(...lines);
  box.hidden = lines.length === 0;
  state.checkedText = text;
}

// The worksheet's choices from the module's tables: a count for each kind (three of the first
// to start with), the kinds of roots.
function buildSheetChoices() {
  const choices = JSON.parse(call("morvela_sheet_choices", [], []));
  const fieldset = $("sheet-kinds");
  choices.kinds.forEach((kind, i) => {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "number";
    input.min = "0";
    input.max = String(choices.maxTasks);
    input.value = i === 0 ? "3" : "0";
    input.id = "sheet-kind-" + kind.name;
    input.title = kind.builds;
    const caption = document.createElement("span");
    caption.textContent = kind.title;
    label.append(input, caption);
    fieldset.append(label);
    state.kindCounts.push({name: kind.name, input});
  });
  $("sheet-variants").max = String(choices.maxVariants);
  for (const roots of choices.roots) {
    const option = document.createElement("option");
    option.value = roots.name;
    option.textContent = roots.caption;
    $("sheet-roots").append(option);
  }
}

// The sheet the choices ask for, as morvela --worksheet makes it: the kinds as it reads them
// («full:3,fractional:1»); without a code, one is chosen, and the sheet prints it.
function makeSheet() {
  const kinds = state.kindCounts.filter((k) => Number(k.input.value) > 0)
                    .map((k) => `${k.name}:${Number(k.input.value)}`).join(",");
  const seed = $("sheet-seed").value.trim() ||
               String(crypto.getRandomValues(new Uint32Array(1))[0] % 1000000);
  const result = JSON.parse(call("morvela_sheet", ["string", "number", "string", "string", "number"],
                                 [kinds, Number($("sheet-variants").value) >>> 0, seed,
                                  $("sheet-roots").value, $("sheet-solutions").checked ? 1 : 0]));
  $("sheet-message").hidden = result.ok;
  $("sheet-message").textContent = result.ok ? "" : result.message;
  state.sheet = result.ok ? result : null;
  $("made-sheet").innerHTML = result.ok ? result.html : "";
  $("made-sheet").hidden = !result.ok;
}

// Copy puts the solution on the clipboard twice, as the desktop does: plain text, and the HTML
// document with its pictures inside for a word processor.
function copyPage() {
  if (!state.page) return;
  const page = state.page;
  const put = (event) => {
    event.clipboardData.setData("text/plain", page.text);
    event.clipboardData.setData("text/html", page.html);
    event.preventDefault();
  };
  document.addEventListener("copy", put, {once: true});
  const done = document.execCommand("copy");
  document.removeEventListener("copy", put);
  $("copied").textContent = done ? kTexts.copied : kTexts.copyFailed;
  setTimeout(() => { $("copied").textContent = ""; }, 2000);
}

function start(module) {
  state.module = module;
  $("loading").remove();
  buildSwitches();
  // Open where there is room; on a phone's screen the solution comes first.
  $("parts-box").open = matchMedia("(min-width: 600px)").matches;
  const input = $("equation");
  const fromAddress = decodeURIComponent(location.hash.slice(1));
  let stored = null;
  try { stored = localStorage.getItem(kStoredText); } catch (e) { /* as above */ }
  input.value = fromAddress || (stored !== null ? stored : kTexts.example);
  input.addEventListener("input", (event) => update(event.timeStamp));
  $("copy").addEventListener("click", copyPage);
  $("print").addEventListener("click", () => window.print());
  let realign = 0;  // the lines wrap anew when the width changes, and the pictures move
  addEventListener("resize", () => {
    cancelAnimationFrame(realign);
    realign = requestAnimationFrame(alignPictures);
  });
  update(0);  // from the moment the page began to open
  // The checker and the worksheet after the first solution, which they do not hold up.
  const own = $("own-solution");
  try { own.value = localStorage.getItem(kStoredCheck) || ""; } catch (e) { /* as above */ }
  own.addEventListener("input", updateCheck);
  updateCheck();
  buildSheetChoices();
  $("make-sheet").addEventListener("click", makeSheet);
  document.body.dataset.ready = "true";
}

MorvelaModule().then(start, (error) => {
  $("loading").textContent = kTexts.loadFailed + error;
});
