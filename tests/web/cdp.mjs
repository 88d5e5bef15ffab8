// A small driver of headless chromium over the DevTools protocol on a pipe
// (--remote-debugging-pipe: the browser reads commands from descriptor 3 and writes answers to
// descriptor 4, each a JSON message ended by a NUL), so the test needs no library and no port.
import {spawn} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

export class Browser {
  static async launch(executable) {
    const profile = mkdtempSync(join(tmpdir(), "morvela-chromium-"));
    const args = [
      "--headless=new", "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
      "--disable-gpu", "--disable-extensions", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--metrics-recording-only",
      // Nothing the page does may reach a network: every address goes to a closed port.
      "--proxy-server=http://127.0.0.1:9", "--proxy-bypass-list=<-loopback>",
      `--user-data-dir=${profile}`, "about:blank",
    ];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const child = spawn(executable, args, {stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"]});
    let log = "";
    child.stderr.on("data", (chunk) => { log = (log + chunk).slice(-4000); });
    const browser = new Browser(child, profile, () => log);
    const {targetInfos} = await browser.send("Target.getTargets");
    const page = targetInfos.find((t) => t.type === "page");
    const {sessionId} = await browser.send("Target.attachToTarget",
                                           {targetId: page.targetId, flatten: true});
    browser.session = sessionId;
    return browser;
  }

  constructor(child, profile, log) {
    this.child = child;
    this.profile = profile;
    this.log = log;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.session = undefined;
    let buffer = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) !== -1) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString("utf8")));
        buffer = buffer.subarray(end + 1);
      }
    });
    child.on("exit", (code) => {
      for (const {reject} of this.pending.values()) {
        reject(new Error(`chromium exited (${code}):\n${log()}`));
      }
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) {
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // A command to the browser itself (before a page is attached) or to the page.
  send(method, params = {}) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (this.session) message.sessionId = this.session;
    this.child.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  on(listener) {
    this.listeners.push(listener);
  }

  // The value of an expression in the page, promises awaited; a thrown error fails the call.
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate",
                                   {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails) {
      throw new Error(`in the page: ${result.exceptionDetails.exception?.description ??
                                      result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  async waitFor(expression, timeoutMs = 10000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out waiting for ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
  }

  // Closes the browser and waits for it to exit before its profile is removed: a browser still
  // writing there would make the removal fail.
  async close() {
    const exited = this.child.exitCode !== null || this.child.signalCode !== null
        ? Promise.resolve()
        : new Promise((resolve) => this.child.once("exit", resolve));
    this.session = undefined;  // a command to the browser, not the page
    this.send("Browser.close").catch(() => {});  // it may exit before it answers
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
    await exited;
    clearTimeout(timer);
    rmSync(this.profile, {recursive: true, force: true});
  }
}
