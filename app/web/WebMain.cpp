// fishing in the browser: the page's main. The browser owns the loop, so main sets the game up
// and returns; the page then calls one frame per display frame. The page's script (pre.js)
// has already brought the save back from IndexedDB and turned ?args= into the arguments.

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/Version.h"
#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/StateReport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

// The page shows what stopped the game (the console alone is no place for a player).
EM_JS(void, fishing_show_failure, (const char* why), { Module.fishingFailed(UTF8ToString(why)); });
// The save's files live in memory; this copies them to IndexedDB (see pre.js).
EM_JS(void, fishing_persist_save, (), { Module.fishingPersist(); });
EM_JS(void, fishing_started, (), { Module.fishingStarted(); });

namespace {

struct Page {
  std::unique_ptr<app::Application> application;
  std::unique_ptr<app::FrontEnd> frontEnd;
  std::string stateLine;  // kept so the pointer handed to the page stays valid
};

Page* page = nullptr;

void Fail(const std::string& why) {
  std::cerr << "fishing: " << why << '\n';
  fishing_show_failure(why.c_str());
}

// Options that need a terminal or files the player cannot reach have no meaning here.
std::string PageRefuses(const app::Options& o) {
  if (o.headless) return "--headless";
  if (o.script) return "--script";
  if (o.replay) return "--replay";
  if (o.record) return "--record";
  if (o.audioOut) return "--audio-out";
  if (o.screenshot) return "--screenshot";
  if (o.fullscreen) return "--fullscreen";
  return {};
}

void Frame() {
  if (page->frontEnd->RunFrame(std::cerr)) return;
  emscripten_cancel_main_loop();
  const int code = page->frontEnd->Finish(std::cout);
  page->application->engine().Quit();  // saves, and so persists
  if (code != 0) Fail("the game stopped: see the console");
}

}  // namespace

extern "C" {

// The state line of `state` (README, Scripts), for tests that drive the page.
EMSCRIPTEN_KEEPALIVE const char* fishing_state() {
  if (!page) return "{}";
  engine::Engine& engine = page->application->engine();
  page->stateLine = engine::StateLine(engine::ScriptDriver(engine, std::cout).State());
  return page->stateLine.c_str();
}

// The page was hidden (a tab switched, a phone locked, the tab closing) or shown again: the
// phone's background and foreground, handled before the browser stops giving frames.
EMSCRIPTEN_KEEPALIVE void fishing_page_hidden(int hidden) {
  if (!page) return;
  page->frontEnd->SendLifecycle(hidden ? app::AppLifecycle::Event::kBackground
                                       : app::AppLifecycle::Event::kForeground);
}

// Where the UI object at PATH sits, for tests that press it with the browser's own pointer:
// its centre in engine pixels from the top left, the screen's size, whether it is active, what
// a press there would land on first (a box over it, say) and whether that takes presses now.
EMSCRIPTEN_KEEPALIVE const char* fishing_ui_centre(const char* path) {
  if (!page) return "{}";
  engine::Engine& engine = page->application->engine();
  nlohmann::json where = {{"found", false}};
  if (engine::GameObject* object = engine.FindIncludingInactive(path)) {
    const glm::vec2 centre = engine::ui::RectTransform::Of(*object).screenCenter();
    engine::GameObject* top = engine.System<engine::ui::EventSystem>().TopMostObject(centre);
    // A control can be in plain view and still refuse presses (a welcome holds its button
    // back for a moment): the nearest control up from what the press lands on decides.
    bool interactable = true;
    for (engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
      if (const auto* control = t->gameObject().GetComponent<engine::ui::Selectable>()) {
        interactable = control->IsInteractable();
        break;
      }
    where = {{"found", true},
             {"top", top ? top->Path() : std::string()},
             {"interactable", interactable},
             {"active", object->activeInHierarchy()},
             {"x", centre.x},
             {"y", static_cast<float>(engine.screen().height) - centre.y},
             {"width", engine.screen().width},
             {"height", engine.screen().height}};
  }
  page->stateLine = where.dump();
  return page->stateLine.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (parsed.error.empty()) {
    if (const std::string refused = PageRefuses(parsed.options); !refused.empty())
      parsed.error = refused + " is not available in the browser";
  }
  if (!parsed.error.empty()) {
    Fail(parsed.error);
    return 2;
  }
  if (parsed.options.help || parsed.options.version) {
    std::cout << (parsed.options.help ? app::UsageText() : app::VersionText() + "\n");
    std::cout.flush();
    Fail(parsed.options.help ? "the options are in the console" : app::VersionText());
    return 0;
  }
  page = new Page;
  page->application = std::make_unique<app::Application>(parsed.options);
  engine::Engine& engine = page->application->engine();
  if (const std::string& why = page->application->startupError(); !why.empty()) {
    Fail(why);
    return 1;
  }
  if (parsed.options.scene && !engine.scenes().HasScene(*parsed.options.scene)) {
    Fail("there is no scene '" + *parsed.options.scene + "'");
    return 2;
  }
  engine.prefs().onSaved = [] { fishing_persist_save(); };

  page->frontEnd = std::make_unique<app::FrontEnd>(engine, parsed.options);
  page->frontEnd->beforeFrame = [] { page->application->BeforeFrame(); };
  if (!page->frontEnd->Start(std::cerr)) {
    Fail("no WebGL 2 context: this browser cannot show the game");
    return 1;
  }
  fishing_started();
  // 0: at the display's rate, through requestAnimationFrame; main returns and the page lives on.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
