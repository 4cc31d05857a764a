#pragma once
// The windowed run: SDL window, GL renderer, UI renderer, input mapping and sound, driving
// the engine one frame per display frame on SDL's clock.
//
// A frame: device events into the input model, then Engine::Step with the real time since
// the last frame (clamped, so a stall or a debugger pause does not make the game leap), then
// the UI layout and the render model are read, drawn and presented. The front end keeps
// engine.screen() equal to the drawable in pixels and tells the game when it loses and
// regains focus.

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <ostream>

#include "app/AppLifecycle.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "engine/ui/Rect.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace app {

class GlRenderer;
class InputMapper;
class UiRenderer;
class Window;

class FrontEnd {
 public:
  FrontEnd(engine::Engine& engine, const Options& options);
  ~FrontEnd();

  // Runs until the window closes, the game asks to quit, or the frame count of --frames or
  // --bench-frames is reached. The engine's quit callbacks are left to the caller. Returns
  // the process exit code (1 when no window could be had).
  int Run(std::ostream& out, std::ostream& err);

  // Run in pieces, for a host that owns the loop (a browser calls back once per display
  // frame): Start opens the window (false when none could be had), RunFrame runs one pass of
  // the loop and says whether another follows, Finish reports and gives the exit code.
  bool Start(std::ostream& err);
  bool RunFrame(std::ostream& err);
  int Finish(std::ostream& out);
  // A life-cycle event from the host (a page hidden or shown), handled before this returns,
  // since the host may give no further frame.
  void SendLifecycle(AppLifecycle::Event event) { HandleLifecycle(event); }

  // Called before every engine step (the bot plays through it).
  std::function<void()> beforeFrame;
  // While a replay plays: pushes the next recorded frame's input and gives its length, which
  // is stepped instead of the real frame time; nullopt ends the run.
  std::function<std::optional<double>()> replayFrame;
  // Called once a life-cycle event was handled (the game paused and saved, say).
  std::function<void(AppLifecycle::Event)> afterLifecycleEvent;

  static constexpr double kLongestFrame = 0.25;       // seconds simulated at most per frame
  static constexpr double kShortestFrame = 1e-4;      // a frame is never counted as taking no time
  static constexpr long long kScreenshotFrames = 30;  // --screenshot without --frames

 private:
  bool Open(std::ostream& err);
  void UpdateSurface();
  void InjectClicks(long long frame);
  void InjectAppEvents(long long frame);
  // Background: no steps, no drawing, the game paused and saved; foreground: back as it was.
  void HandleLifecycle(AppLifecycle::Event event);
  bool RebuildGpuObjects();
  // Takes the events queued since the last frame; false once the window was closed.
  bool PollEvents();
  void HandleWindowEvent(const SDL_Event& e);
  // While a stand-in ad covers the game it takes presses and keys; true if it took this one.
  bool HandleAdEvent(const SDL_Event& e);
  // Steps the engine and draws; false if the screenshot could not be written.
  bool Frame(long long frame, bool last, std::ostream& err);
  void Report(std::ostream& out) const;

  engine::Engine& engine_;
  Options options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<InputMapper> input_;
  std::unique_ptr<AppLifecycle> lifecycle_;

  bool paused_ = false;         // focus lost: the game was told
  bool background_ = false;     // sent to the background: nothing runs until it comes back
  bool terminating_ = false;    // the system ends the app: leave the loop
  bool minimised_ = false;      // nothing to draw
  bool help_ = false;           // the controls overlay (F1)
  bool adPress_ = false;        // a press that began on the ad's close button
  engine::ui::Rect adClose_{};  // where the ad's close button was last drawn (engine pixels)
  std::uint64_t lastCounter_ = 0;
  long long frame_ = 0;             // the next frame's number
  std::optional<long long> limit_;  // frames to run (--frames, --bench-frames, --screenshot)
  bool failed_ = false;             // no window, or a frame could not finish

  FrameStats simulation_;        // engine step, UI layout and render-model gathering
  FrameStats frames_;            // the whole frame, presentation included
  double ageAtWindow_ = -1;      // seconds from process start: the window is open
  double ageAtFirstFrame_ = -1;  // the first frame is on screen
};

}  // namespace app
