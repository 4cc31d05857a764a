#pragma once
// The platform's rate-this-app prompt. The game only asks for it; whether and how it appears
// (and how often the platform allows it) is the platform's matter.

namespace engine {

class Engine;

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;

  // The engine's service; the desktop one is installed the first time it is asked for.
  static RatePrompt& Of(Engine& engine);

  virtual void Show() = 0;
};

// The desktop has no store to rate in: it notes the request in the log and counts it, which is
// all a test asks about, so it serves tests as the double too.
class DesktopRatePrompt : public RatePrompt {
 public:
  explicit DesktopRatePrompt(Engine& engine) : engine_(engine) {}

  void Show() override;
  int requests() const { return requests_; }

 private:
  Engine& engine_;
  int requests_ = 0;
};

}  // namespace engine
