#pragma once
// Named clips played by time, the older kind of animation component: each clip has a length
// and a sampling function that poses the scene for a normalised time 0..1 (the casting
// slider's "SliderMove" places the handle along its track). A state's time can be set
// directly; a state whose time was set is shown at exactly that time on that frame instead of
// being advanced. States play on game time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class LegacyAnimation : public Component {
 public:
  enum class WrapMode {
    Once,          // stops at the end and rewinds
    Loop,          // starts over
    PingPong,      // plays back and forth
    ClampForever,  // holds the last pose and keeps playing
  };

  class State {
   public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    float time() const { return time_; }
    void SetTime(float seconds);
    // time / length, not wrapped: 1.5 in a looping clip is halfway through its second round.
    float normalizedTime() const { return length_ > 0 ? time_ / length_ : 0.f; }
    void SetNormalizedTime(float t) { SetTime(t * length_); }
    bool enabled() const { return enabled_; }

    float speed = 1;
    float weight = 1;
    WrapMode wrapMode = WrapMode::Once;

   private:
    friend class LegacyAnimation;
    std::string name_;
    float length_ = 1;
    float time_ = 0;
    bool enabled_ = false;  // playing
    bool timeSet_ = false;  // set from outside this frame: show as is
    std::function<void(float)> sample_;
  };

  // Adds or replaces a clip; sample receives the pose time 0..1 (wrapped as the mode says).
  State& AddClip(const std::string& name, float length, std::function<void(float)> sample = {},
                 WrapMode wrapMode = WrapMode::Once);
  // Null when there is no such clip.
  State* GetState(const std::string& name);
  State* operator[](const std::string& name) { return GetState(name); }

  // Plays the clip (the default clip without a name) and stops the others; a clip already
  // playing goes on from where it is. False when there is no such clip.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  // Poses every playing or just-set state now.
  void Sample();

  std::string clip;               // the default clip; the first added unless set
  bool playAutomatically = true;  // play the default clip before the first frame

  void Start() override;
  void LateUpdate() override;

 private:
  static float PoseTime(const State& state);
  void Advance(State& state, float seconds);

  std::vector<std::unique_ptr<State>> states_;
};

}  // namespace engine
