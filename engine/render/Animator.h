#pragma once
// A small state machine standing in for an animation controller: named states, transitions
// on triggers, bools or the end of a state, and parameters the game sets. No skeleton is
// posed; the front end and the scenes read the current state (and react to stateEntered).
//
// As with any animation controller, a trigger stays set until a transition uses it or it is
// reset; a trigger nothing listens for simply waits. Every SetTrigger is kept in
// triggersSet() and every use in triggersConsumed(), so tests can tell what the game asked
// for. Transitions are looked at once per frame on game time, in the order they were added;
// at most one is taken per frame.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
 public:
  struct Transition {
    std::string from{};  // state name; empty: from any state
    std::string to{};
    std::string trigger{};   // empty: no trigger needed
    std::string boolName{};  // empty: no bool needed
    bool boolValue = true;
    float exitTime = -1;  // >= 0: only once the state has played this share of its length
  };

  // The first state added is where the animator starts.
  void AddState(const std::string& name, float length = 1);
  // A transition with no condition at all would fire every frame; it is ignored.
  void AddTransition(Transition transition);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const { return pending_.count(name) > 0; }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;

  // Jumps to a state at once (an unknown name is still entered: scenes may leave states out).
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  bool IsInState(const std::string& name) const { return state_ == name; }
  float stateTime() const { return stateTime_; }
  // Time in the current state over its length.
  float normalizedTime() const;

  const std::vector<std::string>& triggersSet() const { return triggersSet_; }
  const std::vector<std::string>& triggersConsumed() const { return triggersConsumed_; }

  // Raised with the new state's name whenever a state is entered.
  Event<const std::string&> stateEntered;

  float speed = 1;

  void Update() override;

 private:
  bool Ready(const Transition& t) const;
  void Enter(const std::string& state);
  float LengthOf(const std::string& state) const;

  std::vector<std::pair<std::string, float>> states_;  // name, length in seconds
  std::vector<Transition> transitions_;
  std::string state_;
  float stateTime_ = 0;
  std::unordered_set<std::string> pending_;
  std::unordered_map<std::string, bool> bools_;
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, int> ints_;
  std::vector<std::string> triggersSet_;
  std::vector<std::string> triggersConsumed_;
};

}  // namespace engine
