#pragma once
// Named messages to scene objects: how the platform (the publisher's activity, above all)
// talks back to the game. It knows objects only by name and methods only by name, so a
// component that wants to hear "RewardCallBack" on its object says so with Listen, and a
// message to that object's name reaches every component of it that listens for the method.
//
// Post may be called from any thread: the message waits in a queue and is delivered on the main
// thread at the start of the next frame, to the active object of that name as it is then
// (an object renamed meanwhile is found under its new name). Send delivers at once, for game
// code that already holds the object.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Engine;
class GameObject;

class SceneMessages : public EngineSystem {
 public:
  using Receiver = std::function<void(const std::string& argument)>;

  explicit SceneMessages(Engine& engine) : engine_(engine) {}
  static SceneMessages& Of(Engine& engine);

  // While owner lives, messages named method to owner's object reach receiver (disabled
  // components hear them too, as they do on the platform). Listening again for the same method
  // replaces the receiver.
  void Listen(Component& owner, std::string method, Receiver receiver);
  void StopListening(const Component& owner, std::string_view method);
  void StopListening(const Component& owner);

  // Queued for the active object named objectName; a message that finds no such object, or no
  // receiver on it, is dropped with a warning.
  void Post(std::string objectName, std::string method, std::string argument = {});
  std::size_t pending() const;

  // Delivers now; returns how many components received it.
  int Send(GameObject& target, std::string_view method, const std::string& argument = {});

  SystemSlot slot() const override { return SystemSlot::SceneMessages; }
  void BeginFrame() override;

 private:
  struct Listener {
    Ref<Component> owner;
    std::string method;
    Receiver receiver;
  };
  struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
  };

  Engine& engine_;
  std::vector<Listener> listeners_;
  mutable std::mutex queueMutex_;
  std::vector<Message> queue_;
};

}  // namespace engine
