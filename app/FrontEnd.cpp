#include "app/FrontEnd.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/Controls.h"
#include "app/FontAtlas.h"
#include "app/GlFunctions.h"
#include "app/GlRenderer.h"
#include "app/GamepadHaptics.h"
#include "app/InputMapper.h"
#include "app/Screenshot.h"
#include "app/UiRenderer.h"
#include "app/Window.h"
#include "app/audio/OpenALAudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandInAdOverlay.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiLayout.h"

namespace app {

namespace {

// Seconds since the kernel started this process, so start-up time counts the loader and
// static initialisation too; negative when /proc cannot tell.
double ProcessAgeSeconds() {
  std::ifstream stat("/proc/self/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 is the start time; the first two (pid, name) are before the ')'.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const long ticks = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (field.empty() || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const double started = std::stod(field) / static_cast<double>(ticks);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double Seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void PushMouse(Uint32 window, Uint32 type, int x, int y) {
  SDL_Event e{};
  if (type == SDL_MOUSEMOTION) {
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.type = type;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

engine::StandInAdOverlay* ShowingAd(engine::Engine& engine) {
  auto* ad = engine.FindSystem<engine::StandInAdOverlay>();
  return ad && ad->showing() ? ad : nullptr;
}

}  // namespace

FrontEnd::FrontEnd(engine::Engine& engine, const Options& options)
    : engine_(engine), options_(options) {}

FrontEnd::~FrontEnd() {
  // The pads close with the input mapper; the game's rumble must not reach for them after.
  engine_.SetService<engine::Haptics>(std::shared_ptr<engine::Haptics>());
}

bool FrontEnd::Open(std::ostream& err) {
  window_ = std::make_unique<Window>();
  // Vsync would measure the display's refresh, not the game's cost.
  if (!window_->Open("Fishing", options_.windowWidth, options_.windowHeight, options_.fullscreen,
                     !options_.benchFrames)) {
    err << "fishing: " << window_->error() << "\n";
    return false;
  }
  ageAtWindow_ = ProcessAgeSeconds();
  renderer_ = std::make_unique<GlRenderer>();
  if (!renderer_->Init()) {
    err << "fishing: " << renderer_->error() << "\n";
    return false;
  }
  ui_ = std::make_unique<UiRenderer>();
  if (!ui_->Init(FontAtlas::Find(options_.font, &engine_.resources()), engine_.resources())) {
    if (options_.font)
      err << "fishing: cannot read the font '" << options_.font->string()
          << "'; texts show in the built-in Latin font\n";
    else
      err << "fishing: no font with Chinese and Cyrillic found (install fonts-wqy-microhei or "
             "give --font); texts show in the built-in Latin font\n";
  }
  // The wave file, when asked for, was installed with the engine; otherwise the device.
  if (!options_.audioOut)
    engine_.System<engine::AudioSystem>().SetBackend(
        std::make_shared<OpenALAudioBackend>(engine_.log()));
  input_ = std::make_unique<InputMapper>(engine_);
  engine_.SetService<engine::Haptics>(std::make_shared<GamepadHaptics>(input_->pads()));
  lifecycle_ =
      std::make_unique<AppLifecycle>([this](AppLifecycle::Event e) { HandleLifecycle(e); });
  UpdateSurface();
  return true;
}

void FrontEnd::UpdateSurface() {
  window_->RefreshSize();
  engine_.screen() = {window_->pixelWidth(), window_->pixelHeight(), window_->dpi(), true};
  input_->SetSurface(window_->pixelWidth(), window_->pixelHeight(), window_->pointWidth(),
                     window_->pointHeight());
}

int FrontEnd::Run(std::ostream& out, std::ostream& err) {
  if (!Start(err)) return 1;
  while (RunFrame(err)) {
  }
  return Finish(out);
}

bool FrontEnd::Start(std::ostream& err) {
  if (!Open(err)) {
    failed_ = true;
    return false;
  }
  limit_ = options_.benchFrames ? options_.benchFrames : options_.frames;
  if (!limit_ && options_.screenshot) limit_ = kScreenshotFrames;
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

bool FrontEnd::RunFrame(std::ostream& err) {
  const long long frame = frame_++;
  InjectClicks(frame);
  InjectAppEvents(frame);
  if (!PollEvents() || terminating_) return false;
  const bool last = limit_ && frame + 1 >= *limit_;
  if (background_) {
    // A phone gives no CPU now; the desktop should not spin. The browser calls again anyway.
#ifndef __EMSCRIPTEN__
    SDL_Delay(10);
#endif
  } else if (!Frame(frame, last, err)) {
    failed_ = true;
    return false;
  }
  return !last && !engine_.quitRequested();
}

int FrontEnd::Finish(std::ostream& out) {
  if (failed_) return 1;
  if (options_.benchFrames) Report(out);
  out.flush();
  return 0;
}

void FrontEnd::InjectClicks(long long frame) {
  for (const auto& click : options_.clicks) {
    if (click.frame == frame) {
      PushMouse(window_->id(), SDL_MOUSEMOTION, click.x, click.y);
      PushMouse(window_->id(), SDL_MOUSEBUTTONDOWN, click.x, click.y);
    } else if (click.frame + 2 == frame) {
      PushMouse(window_->id(), SDL_MOUSEBUTTONUP, click.x, click.y);
    }
  }
}

void FrontEnd::InjectAppEvents(long long frame) {
  for (const auto& injected : options_.appEvents) {
    if (injected.frame != frame) continue;
    SDL_Event e = AppLifecycle::ToSdl(*AppLifecycle::Parse(injected.name));
    SDL_PushEvent(&e);
  }
}

void FrontEnd::HandleLifecycle(AppLifecycle::Event event) {
  using Event = AppLifecycle::Event;
  switch (event) {
    case Event::kBackground:
      if (background_) return;  // "will enter" and "did enter" both come
      background_ = true;
      input_->ReleaseAll();
      engine_.SetApplicationPaused(true);  // saves before this returns to the system
      engine_.log().Info("In the background: the game is paused and saved");
      break;
    case Event::kForeground:
      if (!background_) return;
      background_ = false;
      if (!renderer_->ObjectsAlive()) RebuildGpuObjects();
      lastCounter_ = SDL_GetPerformanceCounter();  // the time away is no game time
      if (!paused_) engine_.SetApplicationPaused(false);
      engine_.log().Info("Back in the foreground: the game goes on");
      break;
    case Event::kTerminating:
      engine_.SetApplicationPaused(true);
      terminating_ = true;
      engine_.log().Info("Terminated by the system: the game is saved");
      break;
    case Event::kLowMemory:
      // What the GPU holds is the one thing the game can give back and make again.
      renderer_->DropGpuCaches(GlRenderer::GpuLoss::kMemory);
      engine_.SetApplicationPaused(true);
      if (!paused_ && !background_) engine_.SetApplicationPaused(false);
      engine_.log().Info("Low on memory: GPU caches dropped, the game is saved");
      break;
    case Event::kContextLost: RebuildGpuObjects(); break;
  }
  if (afterLifecycleEvent) afterLifecycleEvent(event);
}

bool FrontEnd::RebuildGpuObjects() {
  const bool built = renderer_->DropGpuCaches(GlRenderer::GpuLoss::kContext);
  ui_->RecreateGpuObjects();
  if (built) engine_.log().Info("GL context lost: GPU objects made again");
  else engine_.log().Error("GL context lost and not rebuilt: " + renderer_->error());
  return built;
}

bool FrontEnd::PollEvents() {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (lifecycle_->Take(e)) {
      continue;  // raised on another thread (Android's): handled here, on the game's
    } else if (e.type == SDL_QUIT) {
      open = false;
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
      else HandleWindowEvent(e);
    } else {
      if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
          window_->ToggleFullscreen();
          UpdateSurface();
        } else if (e.key.keysym.scancode == SDL_SCANCODE_F1) {
          help_ = !help_;
        }
      }
      if (!HandleAdEvent(e)) input_->Handle(e);
    }
  }
  return open;
}

void FrontEnd::HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateSurface(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!paused_) {
        paused_ = true;
        input_->ReleaseAll();
        engine_.SetApplicationPaused(true);
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (paused_) {
        paused_ = false;
        if (!background_) engine_.SetApplicationPaused(false);
      }
      break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: minimised_ = false; break;
    default: break;
  }
}

bool FrontEnd::HandleAdEvent(const SDL_Event& e) {
  engine::StandInAdOverlay* ad = ShowingAd(engine_);
  if (!ad) {
    adPress_ = false;
    return false;
  }
  // Presses and keys stop at the ad; releases still reach the game, so that nothing held
  // before the ad appeared stays held behind it.
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        adPress_ = adClose_.Contains(
            input_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      const bool over = adClose_.Contains(
          input_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (adPress_ && over) ad->Close();
      adPress_ = false;
      return !input_->mouseHeld();
    }
    case SDL_FINGERDOWN: {
      const glm::vec2 p =
          input_->ToPixels(e.tfinger.x * static_cast<float>(window_->pointWidth()),
                           e.tfinger.y * static_cast<float>(window_->pointHeight()));
      if (adClose_.Contains(p)) ad->Close();
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) ad->Close();
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) ad->Close();
      return true;
    default:
      // Motion still moves the pointer so the close button lights up under it.
      return false;
  }
}

bool FrontEnd::Frame(long long frame, bool last, std::ostream& err) {
  input_->BeginFrame();
  const Uint64 begin = SDL_GetPerformanceCounter();
  const double delta =
      frame == 0 ? 1.0 / 60.0
                 : std::clamp(Seconds(lastCounter_, begin), kShortestFrame, kLongestFrame);
  lastCounter_ = begin;

  if (beforeFrame) beforeFrame();
  if (replayFrame) {
    const std::optional<double> recorded = replayFrame();
    if (!recorded) {
      engine_.RequestQuit();
      return true;
    }
    engine_.Step(*recorded);
  } else {
    engine_.Step(delta);
  }
  const auto canvases = engine::ui::DrawList::Build(engine_);
  const auto scene = engine::RenderScene::Collect(engine_);
  const Uint64 simulated = SDL_GetPerformanceCounter();

  const int width = window_->pixelWidth(), height = window_->pixelHeight();
  if (!minimised_) {
    engine::StandInAdOverlay* ad = ShowingAd(engine_);
    const std::string caption = ad ? ad->Caption() : std::string();
    ui_->Prepare(canvases, scene, width, height);
    ui_->Require(caption);
    renderer_->Draw(scene, width, height, engine_.clock().unscaledTime(), ui_->veil());
    ui_->BeginFrame(width, height, static_cast<float>(delta));
    ui_->SetTextScale(engine::ui::UiLayout::Of(engine_).textScale());
    ui_->DrawWorldTexts(scene);
    ui_->DrawCanvases(canvases);
    if (ad)
      adClose_ =
          ui_->DrawAdOverlay(caption, input_->mousePixels(), input_->mouseHeld() || adPress_);
    if (help_) ui_->DrawHelp("Controls", Controls::All());
    ui_->Render();
  }
  if (last && options_.screenshot) {
    std::string problem;
    if (!Screenshot::Capture(width, height).WritePng(*options_.screenshot, &problem)) {
      err << "fishing: screenshot: " << problem << "\n";
      return false;
    }
  }
  if (!minimised_) window_->Swap();
#ifndef __EMSCRIPTEN__
  else SDL_Delay(10);  // nothing to show; do not spin
#endif
  const Uint64 end = SDL_GetPerformanceCounter();
  if (frame == 0) {
    ageAtFirstFrame_ = ProcessAgeSeconds();
  } else {
    // The first frame bakes the font and uploads every mesh: start-up, not play.
    simulation_.Add(Seconds(begin, simulated));
    frames_.Add(Seconds(begin, end));
  }
  return true;
}

void FrontEnd::Report(std::ostream& out) const {
  char line[200];
  out << "bench: " << frames_.count() << " frames at " << window_->pixelWidth() << "x"
      << window_->pixelHeight() << " on " << reinterpret_cast<const char*>(glGetString(GL_RENDERER))
      << ", vsync off\n";
  out << simulation_.Summary("simulation+ui") << "\n";
  out << frames_.Summary("frame") << "\n";
  std::snprintf(line, sizeof line,
                "startup: first frame on screen %.0f ms after the process started "
                "(window open at %.0f ms)\n",
                ageAtFirstFrame_ * 1e3, ageAtWindow_ * 1e3);
  out << line;
  std::snprintf(line, sizeof line, "fonts: %zu glyphs baked, %d atlas build(s)\n",
                ui_->fonts().glyphCount(), ui_->fonts().rebuilds());
  out << line;
  const GlRenderer::Stats& drawn = renderer_->stats();
  std::snprintf(line, sizeof line,
                "last frame: %d draw calls, %zu triangles; %zu meshes on the GPU, %llu uploads\n",
                drawn.drawCalls, drawn.triangles, drawn.meshesCached,
                static_cast<unsigned long long>(drawn.meshUploads));
  out << line;
}

}  // namespace app
