// The page's side of the game: the arguments from the address, the save on IndexedDB, the
// loading bar, the life cycle, sound on the first touch, and the hooks tests drive.
// (Emscripten puts this before the game's own script; Module is the game.)

// ?args=--lang%20Russian%20--seed%203 passes options as on the command line.
Module.arguments = (new URLSearchParams(window.location.search).get("args") || "")
  .split(/\s+/).filter(function (a) { return a.length > 0; });

Module.canvas = document.getElementById("canvas");

// The game writes "[warning] ..." for what it handles itself; only the rest is an error.
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) {
  if (/^\[(info|warning)\] /.test(text)) console.warn(text);
  else console.error(text);
};

// The loading bar follows Emscripten's "Downloading data... (done/total)".
Module.setStatus = function (text) {
  var bar = document.getElementById("bar");
  var status = document.getElementById("status");
  var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
  if (m && bar) bar.style.width = (100 * parseFloat(m[1]) / parseFloat(m[2])).toFixed(1) + "%";
  if (status && text) status.textContent = m ? "Loading\u2026" : text;
};

Module.fishingFailed = function (why) {
  var loading = document.getElementById("loading");
  var status = document.getElementById("status");
  if (loading) loading.style.display = "";
  if (status) status.textContent = why;
};

Module.fishingStarted = function () {
  var loading = document.getElementById("loading");
  if (loading) loading.style.display = "none";
  Module.fishingRunning = true;
};

// The save: the game's files live in memory, so the folder of the save is an IndexedDB
// mount, read back before the game starts and written after every save the game makes.
// One write at a time; a save during a write is written right after it.
Module.fishingSave = { writing: false, again: false, written: 0, failed: 0 };
Module.fishingPersist = function () {
  var s = Module.fishingSave;
  if (s.writing) { s.again = true; return; }
  s.writing = true;
  FS.syncfs(false, function (err) {
    s.writing = false;
    if (err) { s.failed++; console.error("the save could not be kept in the browser:", err); }
    else s.written++;
    if (s.again) { s.again = false; Module.fishingPersist(); }
  });
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The game keeps its save in $XDG_DATA_HOME/fishing/save.db, as on the desktop.
  ENV.XDG_DATA_HOME = "/save";
  FS.mkdir("/save");
  FS.mkdir("/save/fishing");
  FS.mount(IDBFS, {}, "/save/fishing");
  addRunDependency("fishing-save");
  FS.syncfs(true, function (err) {
    // Without IndexedDB (a private window may refuse it) the game runs; progress lasts the tab.
    if (err) console.warn("the browser keeps no save here; progress lasts until the tab closes");
    removeRunDependency("fishing-save");
  });
});

// Hidden or closed, the game is saved before the browser stops giving it time.
(function () {
  function hidden(yes) { if (Module.fishingRunning) Module._fishing_page_hidden(yes ? 1 : 0); }
  document.addEventListener("visibilitychange", function () {
    hidden(document.visibilityState === "hidden");
  });
  window.addEventListener("pagehide", function () { hidden(true); });
  window.addEventListener("pageshow", function (e) { if (e.persisted) hidden(false); });
})();

// Browsers start sound suspended until the player does something: every audio context made
// is kept, and the first tap, click or key resumes them.
(function () {
  var Base = window.AudioContext || window.webkitAudioContext;
  if (!Base) return;
  var contexts = [];
  function Tracked(options) {
    var context = new Base(options);
    contexts.push(context);
    return context;
  }
  Tracked.prototype = Base.prototype;
  window.AudioContext = Tracked;
  window.webkitAudioContext = Tracked;
  function resume() {
    contexts.forEach(function (c) { if (c.state === "suspended") c.resume(); });
  }
  ["pointerdown", "touchstart", "keydown", "mousedown"].forEach(function (type) {
    window.addEventListener(type, resume, { capture: true, passive: true });
  });
})();

// For tests and the curious: the same JSON as the game's `state` command, and where a UI
// object is on the page (CSS pixels from the canvas's top left).
window.fishingState = function () {
  return JSON.parse(ccall("fishing_state", "string", [], []));
};
window.fishingUiCentre = function (path) {
  var where = JSON.parse(ccall("fishing_ui_centre", "string", ["string"], [path]));
  if (where.found) {
    var rect = Module.canvas.getBoundingClientRect();
    where.cssX = rect.left + where.x * rect.width / where.width;
    where.cssY = rect.top + where.y * rect.height / where.height;
  }
  return where;
};
