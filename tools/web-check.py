#!/usr/bin/env python3
"""Plays the built page in headless Chromium, driven through the DevTools protocol.

usage: web-check.py PAGE_DIR [--shots DIR]

Checks, in order: the page loads without a console error, the context is WebGL 2, the menu
is drawn (a screenshot that is not blank), a mouse click and touch taps take a new player
from the boot screen into free fishing, a cast comes to a bite, and a reload keeps the
profile (money and caught flags) that the built-in bot's landed fish left. Prints one line
per check and "N passed, N failed"; exits 1 when any failed.

Every wait is for something the page reports (the game's state, the save's writes), with a
generous limit, never a fixed sleep that a slow machine could outrun. Before each press the
check waits for the screen it expects, with no box still due to open by itself: a box that
opens between a look and a press takes the press, however slow or fast the page runs. Chromium gets a fresh
profile folder and a free port; it resolves no host but this machine, so the game's download
of its cross-promotion list fails at once instead of reaching out.
"""
import base64
import importlib.machinery
import io
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import types
import urllib.parse
import urllib.request

import websocket
from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
_serve_loader = importlib.machinery.SourceFileLoader("web_serve", str(HERE / "web-serve.py"))
web_serve = types.ModuleType(_serve_loader.name)
_serve_loader.exec_module(web_serve)

WIDTH, HEIGHT = 1280, 720
LOAD_LIMIT = 180.0   # seconds: a cold page on two cores with software WebGL
STEP_LIMIT = 120.0   # seconds for one step of play to show in the state
LAND_LIMIT = 420.0   # seconds for the bot to reach a match and land a fish


class CheckFailed(Exception):
    pass


class DevTools:
    """One page's DevTools connection: commands by id, events kept as they come."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise CheckFailed(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise CheckFailed(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def pump(self):
        """Takes the events that arrived without a command to carry them."""
        self.ws.settimeout(0.05)
        try:
            while True:
                message = json.loads(self.ws.recv())
                if "method" in message:
                    self.events.append(message)
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.ws.settimeout(30)


class Browser:
    def __init__(self, workdir):
        chromium = os.environ.get("FISHING_CHROMIUM") or shutil.which("chromium") or \
            shutil.which("chromium-browser")
        if not chromium:
            raise CheckFailed("no chromium on PATH (tools/setup.sh --web installs it)")
        profile = workdir / "profile"
        args = [chromium, "--headless=new", f"--user-data-dir={profile}",
                "--remote-debugging-port=0", "--remote-allow-origins=*",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--no-default-browser-check",
                "--disable-quic", "--mute-audio", "--disable-renderer-backgrounding",
                "--disable-background-timer-throttling", "--disable-backgrounding-occluded-windows",
                "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                f"--window-size={WIDTH},{HEIGHT}", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium will not start as root without it
        self.log = open(workdir / "chromium.log", "w")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL)
        port_file = profile / "DevToolsActivePort"
        deadline = time.monotonic() + 60
        while not port_file.exists() or not port_file.read_text().strip():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise CheckFailed(f"chromium did not start (see {workdir / 'chromium.log'})")
            time.sleep(0.1)
        self.port = int(port_file.read_text().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.tools = DevTools(page["webSocketDebuggerUrl"])

    def close(self):
        try:
            self.tools.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


class PageCheck:
    def __init__(self, tools, address, shots):
        self.tools = tools
        self.address = address
        self.shots = shots
        self.results = []

    # ---- page helpers ----------------------------------------------------------------------

    def open(self, args=""):
        t = self.tools
        t.call("Runtime.enable")
        t.call("Log.enable")
        t.call("Page.enable")
        # --window-size alone gives a shorter viewport; the protocol sets it exactly.
        t.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
               deviceScaleFactor=1, mobile=False)
        t.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        url = self.address + ("?args=" + urllib.parse.quote(args) if args else "")
        t.call("Page.navigate", url=url)
        self.wait_for("the game started", "Module.fishingRunning === true", LOAD_LIMIT)

    def reload(self):
        self.tools.call("Page.reload", ignoreCache=True)
        # The old page's flag is gone with it; wait for the new one to be up.
        self.wait_for("the game started again",
                      "typeof Module !== 'undefined' && Module.fishingRunning === true", LOAD_LIMIT)

    def wait_for(self, what, expression, limit):
        deadline = time.monotonic() + limit
        while True:
            try:
                if self.tools.evaluate(f"(function(){{try{{return !!({expression});}}"
                                       f"catch(e){{return false;}}}})()"):
                    return
            except CheckFailed:
                pass
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: not within {limit:.0f} s")
            time.sleep(0.25)

    def state(self):
        return self.tools.evaluate("fishingState()")

    def wait_state(self, what, test, limit=STEP_LIMIT):
        deadline = time.monotonic() + limit
        while True:
            s = self.state()
            if test(s):
                return s
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: not within {limit:.0f} s (scene {s.get('scene')})")
            time.sleep(0.25)

    def where(self, path):
        return self.tools.evaluate(f"fishingUiCentre({json.dumps(path)})")

    def reachable(self, path):
        w = self.where(path)
        return w if w.get("found") and w.get("active") and \
            (w.get("top") == path or w.get("top", "").startswith(path + "/")) else None

    def shown(self, path):
        w = self.where(path)
        return bool(w.get("found") and w.get("active"))

    def pressable(self, path):
        """Where path is once a press there would reach it: on top at its centre, taking
        presses (a welcome holds its button back for a moment) and no longer moving (screens
        slide in, and a press on a moving button may end on its neighbour)."""
        first = self.reachable(path)
        if not first or not first.get("interactable"):
            return None
        self.next_frames(4)
        second = self.reachable(path)
        if second and second.get("interactable") and abs(second["x"] - first["x"]) < 0.5 and \
                abs(second["y"] - first["y"]) < 0.5:
            return second
        return None

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.tools.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            clickCount=1)

    def tap(self, x, y):
        self.tools.call("Input.dispatchTouchEvent", type="touchStart",
                        touchPoints=[{"x": x, "y": y, "id": 1}])
        self.next_frames(2)
        self.tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def next_frames(self, n):
        """Waits until the page has drawn n more frames: input lands between frames."""
        self.tools.evaluate("new Promise(function(done){var left=%d;function f(){"
                            "if(--left<=0)done(true);else requestAnimationFrame(f);}"
                            "requestAnimationFrame(f);})" % n)

    def press(self, path, how="click"):
        """Presses the object at path with the browser's own pointer ("click" with the mouse,
        "tap" with a finger) once a press there would reach it. The caller has waited for
        the screen it expects, with no box still to open by itself (a box that opens between
        this look and the press takes the press), and waits for what the press brings."""
        deadline = time.monotonic() + STEP_LIMIT
        while not (w := self.pressable(path)):
            if time.monotonic() > deadline:
                raise CheckFailed(f"{path} never took presses: {self.where(path)}")
            time.sleep(0.1)
        (self.click if how == "click" else self.tap)(w["cssX"], w["cssY"])

    def until(self, what, test, limit=STEP_LIMIT):
        """Waits for test() (which reads the page's hooks) to give something true; returns it."""
        deadline = time.monotonic() + limit
        while True:
            if result := test():
                return result
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what}: not within {limit:.0f} s (scene {self.state().get('scene')})")
            time.sleep(0.1)

    def component(self, name, s=None):
        return ((s or self.state()).get("components") or {}).get(name) or {}

    def close_box(self, path, how, shown):
        """Presses a box's button and waits until the box has gone (shown() turns false)."""
        self.press(path, how)
        self.until(f"{path} closing the box", lambda: not shown())

    def screenshot(self, name):
        data = self.tools.call("Page.captureScreenshot", format="png")["data"]
        png = base64.b64decode(data)
        if self.shots:
            self.shots.mkdir(parents=True, exist_ok=True)
            (self.shots / name).write_bytes(png)
        return Image.open(io.BytesIO(png)).convert("RGB")

    def console_errors(self):
        self.tools.pump()
        errors = []
        for e in self.tools.events:
            p = e.get("params", {})
            if e["method"] == "Runtime.exceptionThrown":
                errors.append("exception: " + json.dumps(p.get("exceptionDetails", {}))[:300])
            elif e["method"] == "Runtime.consoleAPICalled" and p.get("type") == "error":
                errors.append("console.error: " + " ".join(
                    str(a.get("value", a.get("description", ""))) for a in p.get("args", [])))
            elif e["method"] == "Log.entryAdded" and p["entry"].get("level") == "error":
                entry = p["entry"]
                # Hosts other than this machine are refused by design (see the flags).
                if entry.get("source") == "network" and \
                        not entry.get("url", "").startswith("http://127.0.0.1"):
                    continue
                errors.append(f"{entry.get('source')}: {entry.get('text')} {entry.get('url', '')}")
        return errors

    # ---- the checks ------------------------------------------------------------------------

    def check(self, name, body):
        started = time.monotonic()
        try:
            detail = body() or ""
            self.results.append((name, True, detail))
            print(f"PASS {name} ({time.monotonic() - started:.1f} s) {detail}", flush=True)
        except CheckFailed as e:
            self.results.append((name, False, str(e)))
            print(f"FAIL {name}: {e}", flush=True)
            return False
        return True

    def loads(self):
        self.open()
        self.next_frames(10)
        errors = self.console_errors()
        if errors:
            raise CheckFailed("; ".join(errors[:5]))

    def webgl2(self):
        version = self.tools.evaluate(
            "(function(){var gl=Module.canvas.getContext('webgl2');"
            "return gl && gl instanceof WebGL2RenderingContext ? gl.getParameter(gl.VERSION) : null;})()")
        if not version or "WebGL 2" not in version:
            raise CheckFailed(f"the canvas has no WebGL 2 context ({version})")
        return version

    def menu_drawn(self):
        self.wait_state("the boot screen", lambda s: s.get("scene") == "boot")
        self.wait_for("the start button", "fishingUiCentre('Vesta_Canvas/HomePanel/StartButton').active",
                      STEP_LIMIT)
        self.next_frames(20)
        image = self.screenshot("menu.png")
        colours = image.resize((64, 36)).getcolors(64 * 36) or []
        if len(colours) < 16:
            raise CheckFailed(f"the screenshot is nearly blank ({len(colours)} colours)")
        return f"{len(colours)} colours"

    def click_and_tap_start_a_match(self):
        box_up = lambda s=None: self.component("Poppup", s).get("shown")
        self.press("Vesta_Canvas/HomePanel/StartButton", "click")
        # The publisher's welcome, once the menu has loaded behind it.
        self.until("the welcome over the menu", lambda: self.state().get("scene") == "Menu" and
                   self.shown("Vesta_Canvas/PausePanel"))
        self.close_box("Vesta_Canvas/PausePanel/Box/Vesta_ContinueButton", "click",
                       lambda: self.shown("Vesta_Canvas/PausePanel"))

        # A new player's menu opens boxes of its own, one after another (a greeting, the day's
        # reward a moment after it): a press meant for the menu must wait until all have come.
        def opening():
            s = self.state()
            if box_up(s):
                return "box"
            if self.component("DailyRewardUIHandler", s).get("shown"):
                return "reward"
            return "done" if self.component("MenuController", s).get("opening") is False else None
        while (step := self.until("the menu's own boxes", opening)) != "done":
            if step == "box":
                self.close_box("MenuCanvas/MessageBox/OkButton", "click", box_up)
            else:
                self.close_box("MenuCanvas/DailyRewardPanel/CollectButton", "tap",
                               lambda: self.component("DailyRewardUIHandler").get("shown"))

        self.screenshot("main-menu.png")
        self.press("MenuCanvas/MainScreen/FreeFishingButton", "tap")
        # The mode's note over the location list.
        self.until("the location list", lambda: box_up() and
                   self.shown("MenuCanvas/LocationScreen"))
        self.close_box("MenuCanvas/MessageBox/OkButton", "click", box_up)
        self.press("MenuCanvas/LocationScreen/Location0", "tap")
        self.wait_state("the game scene", lambda s: s.get("scene") == "game")
        # The scene's objects start on its first frame: until then the match has not read the
        # mode from the profile.
        self.next_frames(2)
        mode = self.component("GameController").get("mode")
        if mode != "free":
            raise CheckFailed(f"the match is '{mode}', not free fishing")
        return "free fishing"

    def cast_reaches_a_bite(self):
        cast = lambda s=None: self.component("GameController", s).get("cast")
        box_up = lambda s=None: self.component("Poppup", s).get("shown")
        pages = [f"HUD/Tutorial/Page{n}" for n in range(1, 6)]

        # The match opens with a box; a new player's lesson follows a moment of play after it,
        # page by page. The fishing button is pressed once both are done with.
        def opening():
            s = self.state()
            if box_up(s):
                return "box"
            if page := next((p for p in pages if self.shown(p)), None):
                return page
            if self.component("PlayerData", s).get("tutorialShow"):
                return "done"
            return None
        while (step := self.until("the match's own boxes", opening)) != "done":
            if step == "box":
                self.close_box("HUD/MessageBox/OkButton", "click", box_up)
            else:
                self.close_box(step + "/NextButton", "click", lambda: self.shown(step))

        # Press to start the cast's slider, press again to throw: as a player does.
        self.press("HUD/FishingButton", "click")
        self.wait_state("the cast's aim", lambda s: cast(s) != "Ready")
        self.screenshot("game.png")
        self.press("HUD/FishingButton", "click")
        self.wait_state("the bobber in the water", lambda s: cast(s) in ("Cast", "Fight", "Reeling"))
        self.wait_state("a bite", lambda s: cast(s) in ("Fight", "Reeling"))
        self.screenshot("bite.png")
        fps = self.frame_rate()
        return f"{fps:.0f} fps in the game scene"

    def frame_rate(self):
        return self.tools.evaluate(
            "new Promise(function(done){var n=0,t0=performance.now();function f(t){n++;"
            "if(t-t0>=3000)done(1000*n/(t-t0));else requestAnimationFrame(f);}"
            "requestAnimationFrame(f);})")

    def reload_keeps_the_profile(self):
        # A new page whose built-in bot plays from the boot screen until it lands a fish.
        self.open("--autoplay --seed 3")
        caught = lambda s: sorted(k for k, v in s.get("prefs", {}).items()
                                  if k.endswith("isCatched") and v)
        s = self.wait_state("a landed fish", lambda s: caught(s) and s["prefs"].get("money", 0) > 0,
                            LAND_LIMIT)
        # The page is hidden as when the tab closes: the game saves, the save is written out.
        written = self.tools.evaluate("Module.fishingSave.written")
        self.tools.evaluate("window.dispatchEvent(new PageTransitionEvent('pagehide'))")
        self.wait_for("the save written to IndexedDB",
                      f"Module.fishingSave.written > {written} && !Module.fishingSave.writing",
                      STEP_LIMIT)
        before = self.state()["prefs"]
        self.tools.call("Page.navigate", url=self.address)
        self.wait_for("the game started again", "Module.fishingRunning === true", LOAD_LIMIT)
        after = self.state()["prefs"]
        kept = {k: (before.get(k), after.get(k)) for k in ["money"] + caught({"prefs": before})}
        lost = {k: v for k, v in kept.items() if v[0] != v[1]}
        if lost:
            raise CheckFailed(f"not kept over the reload (before, after): {lost}")
        if self.tools.evaluate("Module.fishingSave.failed"):
            raise CheckFailed("a write of the save failed")
        return f"money {after['money']}, caught {', '.join(caught({'prefs': after}))}"


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    page_dir = pathlib.Path(argv[1])
    shots = pathlib.Path(argv[argv.index("--shots") + 1]) if "--shots" in argv else None
    if not (page_dir / "index.html").exists():
        print(f"web-check: no page in {page_dir} (./web --build makes it)", file=sys.stderr)
        return 2
    # Stopped from outside (a CI time limit), the browser and the server still go with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    workdir = pathlib.Path(tempfile.mkdtemp(prefix="fishing-web-check-"))
    server = web_serve.start(str(page_dir))
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = None
    check = None
    try:
        browser = Browser(workdir)
        check = PageCheck(browser.tools, address, shots)
        steps = [("the page loads without a console error", check.loads),
                 ("the context is WebGL 2", check.webgl2),
                 ("the menu is drawn", check.menu_drawn),
                 ("a click and a touch tap start a match", check.click_and_tap_start_a_match),
                 ("a cast reaches a bite", check.cast_reaches_a_bite)]
        for name, body in steps:
            if not check.check(name, body):
                break  # each step stands on the one before it
        check.check("a reload keeps the profile", check.reload_keeps_the_profile)
        errors = check.console_errors()
        if errors:
            check.results.append(("no console error during play", False, "; ".join(errors[:5])))
            print("FAIL no console error during play: " + "; ".join(errors[:5]))
    except CheckFailed as e:
        print(f"web-check: {e}", file=sys.stderr)
        if check is None:
            return 1
    finally:
        if browser:
            browser.close()
        server.shutdown()
    passed = sum(1 for r in check.results if r[1])
    failed = len(check.results) - passed
    if failed == 0:
        shutil.rmtree(workdir, ignore_errors=True)
    else:
        print(f"web-check: Chromium's log is in {workdir / 'chromium.log'}")
    print(f"web-check: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
