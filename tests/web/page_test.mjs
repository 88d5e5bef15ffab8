// The page in headless chromium, opened from disk with no network: every kind of task typed key
// by key and the page's solution compared with `morvela --solve` of the same text, the graph and
// the number line with their texts inside the picture, a bad text's message and underline, the
// switches (the parts they add, remembered across a reload), Copy, a print to PDF, screenshots
// at a phone's and a desktop's width; and the measurements: the page's size, the time to the
// first solution, a keystroke to the repainted solution, the WebAssembly write-up against the
// native one.
//   node page_test.mjs PAGE MORVELA PROBE CHROMIUM OUTPUT_DIR
import {execFileSync, spawnSync} from "node:child_process";
import {mkdirSync, readFileSync, writeFileSync} from "node:fs";
import {resolve} from "node:path";
import {pathToFileURL} from "node:url";
import {gzipSync} from "node:zlib";

import {Browser} from "./cdp.mjs";

const [pagePath, morvela, probe, chromium, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node page_test.mjs PAGE MORVELA PROBE CHROMIUM OUTPUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, {recursive: true});
const pageUrl = pathToFileURL(resolve(pagePath)).href;

// Every kind of task the write-up solves, as a pupil types it.
const kTasks = [
  "3x^2 - 2x - 4 = 0",                   // two roots with a radical
  "x^2 - 6x + 9 = 0",                    // D = 0
  "x^2 + x + 1 = 0",                     // D < 0
  "2x^2 - 8 = 0",                        // incomplete, b = 0
  "5x^2 + 3x = 0",                       // incomplete, c = 0
  "(x - 1)(x + 3) = 12",                 // brackets opened first
  "0,5x^2 - x - 4 = 0",                  // a decimal made whole
  "3x - 7 = 2",                          // linear
  "x^4 - 5x^2 + 4 = 0",                  // biquadratic
  "2/(x - 3) + 1/x = 1",                 // fractional
  "(x^2 - 2x)^2 - 2(x^2 - 2x) - 3 = 0",  // a substitution
  "x^3 - 6x^2 + 11x - 6 = 0",            // a divisor and the Horner table
  "x^2 - 5x + 6 > 0",                    // a quadratic inequality
  "(x - 2)/(x + 3) <= 0",                // the interval method
  "х² − 4 = 0",                          // Cyrillic х, a superscript, the minus sign
  "\\frac{1}{2}x^2 - 2 = 0",             // TeX
  "x^2 - 1 = 0; x^2 - 9 = 0",            // two tasks
  "x + y = 5; xy = 6",                   // a system
];

let passed = 0;
let failed = 0;
const report = [];

function check(condition, what) {
  if (condition) {
    passed++;
  } else {
    failed++;
    console.error(`FAILED: ${what}`);
  }
}

function solve(text, extra = []) {
  const run = spawnSync(morvela, ["--solve", text, ...extra], {encoding: "utf8"});
  return {out: run.stdout, err: run.stderr, status: run.status};
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
}

const browser = await Browser.launch(chromium);
const requests = [];
browser.on((message) => {
  if (message.method === "Network.requestWillBeSent") requests.push(message.params.request.url);
});

// The page opened afresh (by way of a blank page, so that a new address that differs only in
// its fragment loads the page again).
async function open(url = pageUrl) {
  await browser.send("Page.navigate", {url: "about:blank"});
  await browser.waitFor("location.href === 'about:blank' && document.readyState === 'complete'");
  await browser.send("Page.navigate", {url});
  await browser.waitFor("document.readyState === 'complete' && document.body.dataset.ready === 'true'");
  await browser.waitFor("Number(document.body.dataset.painted || 0) >= 1");
}

async function painted() {
  return Number(await browser.evaluate("document.body.dataset.painted || 0"));
}

async function key(text) {
  await browser.send("Input.dispatchKeyEvent",
                     {type: "keyDown", key: text, text, unmodifiedText: text});
  await browser.send("Input.dispatchKeyEvent", {type: "keyUp", key: text});
}

// The equation line emptied, then the text typed a key at a time; waits for its page.
async function type(text) {
  await browser.evaluate(`(() => { const input = document.getElementById("equation");
    input.focus(); input.select(); })()`);
  await browser.send("Input.dispatchKeyEvent",
                     {type: "keyDown", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8});
  await browser.send("Input.dispatchKeyEvent",
                     {type: "keyUp", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8});
  for (const character of text) await key(character);
  await browser.waitFor(`document.getElementById("equation").value === ${JSON.stringify(text)}`);
  const count = await browser.evaluate("state.frameTimes.length");
  await browser.waitFor(`Number(document.body.dataset.painted) >= ${count}`);
}

// The pupil's own solution typed into the checker a key at a time, Enter between the lines;
// waits for its check.
async function typeOwn(text) {
  await browser.evaluate(`(() => { const box = document.getElementById("own-solution");
    box.focus(); box.select(); })()`);
  await browser.send("Input.dispatchKeyEvent",
                     {type: "keyDown", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8});
  await browser.send("Input.dispatchKeyEvent",
                     {type: "keyUp", key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8});
  for (const character of text) {
    if (character === "\n") {
      await browser.send("Input.dispatchKeyEvent", {type: "keyDown", key: "Enter", code: "Enter",
                                                    windowsVirtualKeyCode: 13, text: "\r"});
      await browser.send("Input.dispatchKeyEvent",
                         {type: "keyUp", key: "Enter", code: "Enter", windowsVirtualKeyCode: 13});
    } else {
      await key(character);
    }
  }
  await browser.waitFor(`document.getElementById("own-solution").value === ${JSON.stringify(text)}
                         && state.checkedText === ${JSON.stringify(text)}`);
}

// The checked page written out as morvela --check writes it: the task indented, each line after
// its mark, the reasons indented under the first wrong line, the verdict, «№ N» over each of
// several solutions; a solution that cannot be checked as the message on standard error.
async function checkedAsCommandLine() {
  return browser.evaluate(`(() => {
    let out = "", err = "", number = "";
    for (const line of document.getElementById("checked").children) {
      const kind = line.classList[1];
      const text = line.textContent;
      if (kind === "heading") {
        number = text.slice(2);
        out += (out === "" ? "" : "\\n") + text + "\\n";
      } else if (kind === "message") {
        err += "morvela: " + (number ? "решение № " + number + ": " : "") + text + "\\n";
      } else if (kind === "task") {
        out += "  " + text + "\\n";
      } else if (kind === "pupil") {
        out += line.querySelector(".mark").textContent + " " + line.lastChild.textContent + "\\n";
      } else if (kind === "explanation") {
        out += "    " + text + "\\n";
      } else {
        out += text + "\\n";
      }
    }
    return {out, err};
  })()`);
}

async function click(selector) {
  const box = await browser.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)})
    .getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
  for (const type of ["mousePressed", "mouseReleased"]) {
    await browser.send("Input.dispatchMouseEvent",
                       {type, x: box.x, y: box.y, button: "left", clickCount: 1});
  }
}

// What Copy puts on the clipboard, read from the copy event after the page has filled it.
async function copied() {
  await browser.evaluate(`window.copiedData = null; window.addEventListener("copy", (e) => {
    window.copiedData = {text: e.clipboardData.getData("text/plain"),
                         html: e.clipboardData.getData("text/html")}; }, {once: true})`);
  await click("#copy");
  return browser.waitFor("window.copiedData");
}

async function setSwitch(name, on) {
  const checked = await browser.evaluate(`document.getElementById("part-${name}").checked`);
  if (checked !== on) {
    const count = await painted();
    await click(`#part-${name}`);
    await browser.waitFor(`Number(document.body.dataset.painted) > ${count}`);
  }
}

// Each picture's texts measured where the browser draws them: all inside the picture.
async function pictureTexts() {
  return browser.evaluate(`(async () => {
    const pictures = [];
    for (const img of document.querySelectorAll("#sheet figure img")) {
      const svgText = await (await fetch(img.src)).text();
      const holder = document.createElement("div");
      holder.innerHTML = svgText;
      document.body.append(holder);
      const svg = holder.querySelector("svg");
      const width = Number(svg.getAttribute("width")), height = Number(svg.getAttribute("height"));
      const texts = [...svg.querySelectorAll("text")].map((t) => {
        const b = t.getBBox();
        return {text: t.textContent, inside: b.x >= 0 && b.y >= 0 && b.x + b.width <= width &&
                                             b.y + b.height <= height};
      });
      pictures.push({alt: img.alt, width, height, texts, loaded: img.complete && img.naturalWidth > 0});
      holder.remove();
    }
    return pictures;
  })()`);
}

// Where each picture stands: drawn at its own size, on a corner of the page's squares (within
// a twentieth of a pixel), the page's cell being 5 mm as the picture's is (the browser lays it
// out to a 64th of a pixel), so that its squares are the page's.
async function picturesOnSquares() {
  return browser.evaluate(`(() => {
    const sheet = document.getElementById("sheet").getBoundingClientRect();
    const cell = state.cell;
    const off = (v) => Math.abs(v - Math.round(v / cell) * cell);
    return [...document.querySelectorAll("#sheet figure img")].map((img) => {
      const at = img.getBoundingClientRect();
      const x = off(at.left - sheet.left), y = off(at.top - sheet.top);
      return {x, y, shown: at.width, drawn: img.naturalWidth, cell,
              onSquares: x < 0.05 && y < 0.05 && at.width === img.naturalWidth &&
                         Math.abs(cell - ${96 * 5 / 25.4}) <= 1 / 64};
    });
  })()`);
}

try {
  await browser.send("Page.enable");
  await browser.send("Runtime.enable");
  await browser.send("Network.enable");
  await browser.send("Emulation.setDeviceMetricsOverride",
                     {width: 1280, height: 900, deviceScaleFactor: 1, mobile: false});
  const openedAt = Date.now();
  await open();
  const openMs = Date.now() - openedAt;
  const firstMs = await browser.evaluate("state.layoutTimes[0]");
  check(await browser.evaluate("document.getElementById('sheet').hidden === false"),
        "the page opens on a solution");

  // The text of every task against the command line's, the graph off as --solve has it.
  await setSwitch("graph", false);
  for (const task of kTasks) {
    await type(task);
    const expected = solve(task);
    check(expected.status === 0, `morvela --solve ${task} solves it`);
    const data = await copied();
    check(data.text === expected.out,
          `the page's lines of «${task}» are --solve's\n--- page:\n${data.text}\n--- --solve:\n${expected.out}`);
    const pictures = await browser.evaluate("document.querySelectorAll('#sheet figure').length");
    if (pictures === 0) {
      check(data.html === solve(task, ["--html"]).out, `the copied HTML of «${task}» is --html's`);
    } else {
      check(data.html.includes("data:image/svg+xml;base64,"), `the copy of «${task}» has its picture`);
    }
    check(await browser.evaluate("document.getElementById('message').hidden"),
          `no message for «${task}»`);
  }

  // A switch adds its part: the same text as --parts, and the choice outlives a reload; a part
  // that does not fit the task is off, saying why.
  await type("x^2 - 5x + 6 = 0");
  const complex = await browser.evaluate(`({off: document.getElementById("part-complex").disabled,
    why: document.getElementById("part-complex").parentElement.textContent})`);
  check(complex.off && complex.why.includes("Не подходит к этому заданию"),
        `the complex roots' switch is off for D > 0: «${complex.why}»`);
  await setSwitch("vieta-check", true);
  check((await copied()).text === solve("x^2 - 5x + 6 = 0", ["--parts", "vieta-check"]).out,
        "the Vieta switch adds what --parts vieta-check adds");
  await setSwitch("graph", true);
  await open();
  check(await browser.evaluate("document.getElementById('part-vieta-check').checked && " +
                               "document.getElementById('part-graph').checked"),
        "the switches are remembered across a reload");
  check(await browser.evaluate("document.getElementById('equation').value") === "x^2 - 5x + 6 = 0",
        "the last text is remembered across a reload");
  await setSwitch("vieta-check", false);

  // A system's graphical method: its switch named as on the desktop, the text of --parts
  // graphical, and the picture of both curves.
  await type("x^2 + y^2 = 25; x - y = 1");
  const graphical = await browser.evaluate(`({off: document.getElementById("part-graphical").disabled,
    caption: document.getElementById("part-graphical").parentElement.textContent})`);
  check(!graphical.off && graphical.caption.startsWith("Графический способ для системы"),
        `the graphical switch is on offer for a system: «${graphical.caption}»`);
  await setSwitch("graphical", true);
  check((await copied()).text === solve("x^2 + y^2 = 25; x - y = 1", ["--parts", "graphical"]).out,
        "the graphical switch adds what --parts graphical adds");
  const systemPictures = await pictureTexts();
  check(systemPictures.some((p) => p.alt.includes("x² + y² = 25") && p.alt.includes("(4; 3)") &&
                                   p.texts.some((t) => t.text === "(4; 3)" && t.inside)),
        `the system's picture names its curves and points: ${JSON.stringify(systemPictures)}`);
  await setSwitch("graphical", false);

  // The pictures: the parabola, a polynomial's graph, the number line; their texts inside.
  for (const [task, alts] of [["x^2 - 5x + 6 = 0", ["График функции"]],
                              ["3x^2 - 2x - 4 = 0", ["График функции"]],  // fractions above it
                              ["x^2 - 5x + 6 > 0; (x - 2)/(x + 3) <= 0",
                               ["График функции", "Числовая прямая"]],
                              ["x^4 - 5x^2 + 4 = 0", ["График функции"]],
                              ["(x - 2)/(x + 3) <= 0", ["Числовая прямая"]]]) {
    await type(task);
    const pictures = await pictureTexts();
    check(JSON.stringify(pictures.map((p) => p.alt)) === JSON.stringify(alts),
          `«${task}» has its pictures ${alts}: ${pictures.map((p) => p.alt)}`);
    const placed = await picturesOnSquares();
    check(placed.length === alts.length && placed.every((p) => p.onSquares),
          `the squares of «${task}»'s pictures fall on the page's: ${JSON.stringify(placed)}`);
    for (const picture of pictures) {
      check(picture.loaded, `the picture of «${task}» is drawn`);
      check(picture.texts.length >= 3, `the picture of «${task}» has its texts`);
      const outside = picture.texts.filter((t) => !t.inside).map((t) => t.text);
      check(outside.length === 0, `every text of «${task}»'s picture is inside it: ${outside}`);
    }
  }
  const graphTexts = (await (async () => { await type("x^2 - 5x + 6 = 0"); return pictureTexts(); })())[0]
                         .texts.map((t) => t.text);
  for (const label of ["x", "y", "0", "2", "3"]) {
    check(graphTexts.includes(label), `the parabola of x² − 5x + 6 is labelled «${label}»`);
  }

  // A text that does not read: the command line's message, the piece at fault underlined, the
  // last page kept greyed.
  const bad = "x^2 - 5x + = 6";
  await type(bad);
  const message = solve(bad).err.trim();
  const shown = await browser.evaluate(`({
    message: document.getElementById("message-text").textContent,
    hidden: document.getElementById("message").hidden,
    marked: document.querySelector("#message-marked mark")?.textContent,
    underline: getComputedStyle(document.querySelector("#message-marked mark")).textDecorationLine,
    invalid: document.getElementById("equation").getAttribute("aria-invalid"),
    stale: document.getElementById("sheet").classList.contains("stale"),
    copyOff: document.getElementById("copy").disabled })`);
  check(!shown.hidden && message.endsWith(shown.message),
        `the message of «${bad}» is the command line's: «${shown.message}» / «${message}»`);
  check(shown.marked && bad.includes(shown.marked.trim() || "=") && shown.underline.includes("underline"),
        `a piece of «${bad}» is underlined: «${shown.marked}»`);
  check(shown.invalid === "true" && shown.stale && shown.copyOff,
        "the line is marked invalid, the last page greyed, Copy off");

  // The pupil's own solution checked: the marks, the reasons and the verdict of morvela --check.
  const kOwnSolutions = [
    {what: "right", wrongMark: false,
     text: "x^2 - 5x + 6 = 0\nD = 25 - 24 = 1\nx1 = (5 - 1)/2 = 2\nx2 = (5 + 1)/2 = 3\nОтвет: 2; 3"},
    {what: "a wrong discriminant", wrongMark: true,
     text: "x^2 - 5x + 6 = 0\nD = 25 - 24 = 2\nx1 = (5 - √2)/2\nx2 = (5 + √2)/2\n" +
           "Ответ: (5 - √2)/2; (5 + √2)/2"},
    {what: "a sign lost", wrongMark: true, text: "x^2 - 4 = 0\nx^2 = -4\nx = 2\nОтвет: 2"},
    {what: "an inequality, a line not judged", wrongMark: false,
     text: "x^2 - 9 < 0\n(x - 3)(x + 3) < 0\nx ∈ (-3; 3)\nОтвет: (-3; 3)"},
    {what: "two, one that does not read", wrongMark: false,
     text: "x^2 = 9\nx = ±3\nОтвет: ±3\n\nx^^2 = 1\nx = 1"},
  ];
  for (const {what, wrongMark, text} of kOwnSolutions) {
    await typeOwn(text);
    const page = await checkedAsCommandLine();
    const cli = spawnSync(morvela, ["--check", "-"], {input: text, encoding: "utf8"});
    check(page.out === cli.stdout && page.err === cli.stderr,
          `the check of «${what}» is --check's\n--- page:\n${page.out}${page.err}\n--- --check:\n` +
          `${cli.stdout}${cli.stderr}`);
    const marks = await browser.evaluate(`[...document.querySelectorAll("#checked .pupil")]
      .map((line) => line.dataset.mark)`);
    check(marks.length > 0 && marks.includes("wrong") === wrongMark,
          `«${what}» has its marks: ${marks}`);
  }

  // Worksheets: the same kinds, variants, roots and code give the sheet and its key that
  // morvela --worksheet gives, as text and as the lines of its HTML; without a code the page
  // chooses one, the sheet prints it, and the command line makes the same sheet from it; no kind
  // chosen gets the command line's message.
  const kSheets = [
    {counts: {full: 2, fractional: 1, inequality: 1}, variants: 2, seed: "12345", roots: "whole",
     solutions: false},
    {counts: {vieta: 1, intervals: 1}, variants: 1, seed: "7", roots: "rational", solutions: true},
    {counts: {incomplete: 1, biquadratic: 1}, variants: 3, seed: "", roots: "any", solutions: false},
    {counts: {}, variants: 1, seed: "1", roots: "whole", solutions: false},
  ];
  for (const sheet of kSheets) {
    const kinds = await browser.evaluate(`(() => {
      const counts = ${JSON.stringify(sheet.counts)};
      for (const kind of state.kindCounts) kind.input.value = counts[kind.name] || 0;
      document.getElementById("sheet-variants").value = ${sheet.variants};
      document.getElementById("sheet-seed").value = ${JSON.stringify(sheet.seed)};
      document.getElementById("sheet-roots").value = ${JSON.stringify(sheet.roots)};
      document.getElementById("sheet-solutions").checked = ${sheet.solutions};
      document.getElementById("sheet-message").textContent = "";
      state.sheet = null;
      document.getElementById("make-sheet").scrollIntoView();
      return state.kindCounts.filter((kind) => counts[kind.name])
                             .map((kind) => kind.name + ":" + counts[kind.name]).join(",");
    })()`);
    await click("#make-sheet");
    const made = await browser.waitFor(
        "state.sheet || document.getElementById('sheet-message').textContent || null");
    const seed = sheet.seed || /Код листа: (\d+)/.exec(made.text || "")?.[1];
    const what = `the worksheet «${kinds}», ${sheet.variants} variants, code «${seed}»`;
    const args = ["--worksheet", kinds, "--variants", String(sheet.variants), "--seed", seed,
                  "--roots", sheet.roots, ...(sheet.solutions ? ["--solutions"] : [])];
    const text = spawnSync(morvela, args, {encoding: "utf8"});
    if (kinds === "") {
      check(typeof made === "string" && text.status === 2 &&
            text.stderr.startsWith(`morvela: ${made}\n`),
            `${what}: the command line's message: «${made}» / «${text.stderr}»`);
      continue;
    }
    const html = spawnSync(morvela, [...args, "--html"], {encoding: "utf8"}).stdout;
    const lines = html.slice(html.indexOf("<body>\n") + 7, html.indexOf("</body>"));
    check(text.status === 0 && made.text === text.stdout,
          `${what} is --worksheet's\n--- page:\n${made.text}\n--- --worksheet:\n${text.stdout}`);
    check(made.html === lines, `${what}: its HTML lines are --worksheet --html's`);
    check(await browser.evaluate(`!document.getElementById("made-sheet").hidden &&
      document.getElementById("made-sheet").textContent.includes("Ответы")`), `${what} is shown`);
  }

  // Printed: the solution alone, as text a PDF reader finds.
  await type("3x^2 - 2x - 4 = 0");
  const pdf = await browser.send("Page.printToPDF", {printBackground: true, preferCSSPageSize: true});
  const pdfPath = resolve(outDir, "page.pdf");
  writeFileSync(pdfPath, Buffer.from(pdf.data, "base64"));
  const pdfText = execFileSync("pdftotext", ["-layout", pdfPath, "-"], {encoding: "utf8"});
  check(pdfText.includes("D = b² − 4ac") && pdfText.includes("Ответ:"),
        "the printed page has the solution");
  check(!pdfText.includes("Добавить к решению") && !pdfText.includes("Копировать"),
        "the printed page leaves the controls out");

  // Screenshots; at a phone's width nothing is wider than the screen.
  for (const [name, width, height, mobile] of [["phone", 360, 740, true],
                                              ["desktop", 1280, 900, false]]) {
    await browser.send("Emulation.setDeviceMetricsOverride",
                       {width, height, deviceScaleFactor: 1, mobile});
    // Opened at this width, on a task given in the address.
    await open(pageUrl + "#" + encodeURIComponent("(x - 1)(x + 3) = 12"));
    check(await browser.evaluate("document.getElementById('parts-box').open") === !mobile,
          `the switches are ${mobile ? "folded on a phone" : "open on a desktop"}`);
    const wide = await browser.evaluate("document.documentElement.scrollWidth");
    check(wide <= width, `the page fits ${width} px: ${wide}`);
    const placed = await picturesOnSquares();
    check(placed.length === 1 && placed.every((p) => p.onSquares),
          `the graph's squares fall on the page's at ${width} px: ${JSON.stringify(placed)}`);
    // A phone's first screen; the desktop's whole page, the graph under the answer included.
    const tall = mobile ? height : await browser.evaluate("document.documentElement.scrollHeight");
    const shot = await browser.send("Page.captureScreenshot", {
      format: "png", captureBeyondViewport: !mobile,
      clip: {x: 0, y: 0, width, height: tall, scale: 1}});
    writeFileSync(resolve(outDir, `${name}.png`), Buffer.from(shot.data, "base64"));
  }
  await browser.send("Emulation.setDeviceMetricsOverride",
                     {width: 1280, height: 900, deviceScaleFactor: 1, mobile: false});

  // A keystroke to the repainted solution, typing a typical equation.
  await type("");
  const before = await browser.evaluate("state.layoutTimes.length");
  await type("3x^2 - 2x - 4 = 0");
  const layout = await browser.evaluate(`state.layoutTimes.slice(${before + 1})`);
  const frames = await browser.evaluate(`state.frameTimes.slice(${before + 1})`);

  // The write-up in WebAssembly against the same code built natively.
  const typical = "3x^2 - 2x - 4 = 0";
  const mask = await browser.evaluate("partsMask()");
  const wasmUs = await browser.evaluate(
      `state.module.ccall("morvela_page_microseconds", "number", ["string", "number", "number"],
                          [${JSON.stringify(typical)}, ${mask}, 300])`);
  const nativeUs = Number(execFileSync(probe, [typical, String(mask), "300"], {encoding: "utf8"}));

  const foreign = requests.filter((url) => !url.startsWith("file:") && !url.startsWith("data:"));
  check(foreign.length === 0, `the page asks for nothing but itself: ${foreign}`);

  const bytes = readFileSync(pagePath);
  report.push(`page: ${(bytes.length / 1024).toFixed(0)} KiB, ${(gzipSync(bytes, {level: 9}).length / 1024).toFixed(0)} KiB compressed (gzip -9)`);
  report.push(`opening to the first solution laid out: ${firstMs.toFixed(1)} ms (navigation to ready: ${openMs} ms)`);
  report.push(`keystroke to the solution laid out, median of ${layout.length}: ${median(layout).toFixed(2)} ms (max ${Math.max(...layout).toFixed(2)} ms)`);
  report.push(`keystroke to the next frame, median: ${median(frames).toFixed(2)} ms`);
  report.push(`page of «${typical}» with its graph: WebAssembly ${wasmUs.toFixed(1)} µs, native ${nativeUs.toFixed(1)} µs, ratio ${(wasmUs / nativeUs).toFixed(2)}`);
} catch (error) {
  failed++;
  console.error(`FAILED: ${error.stack || error}`);
} finally {
  await browser.close();
}

for (const line of report) console.log(line);
writeFileSync(resolve(outDir, "report.txt"), report.join("\n") + "\n");
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
