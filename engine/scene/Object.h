#pragma once
// Base of everything that lives in a scene. Each object carries a shared life token that weak
// handles (Ref) read, so a destroyed object reads as absent instead of dangling.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t instanceId() const { return id_; }

  // False once the object has been destroyed (at the end of the frame of its Destroy call).
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  explicit Object(std::string name);
  void MarkDead() { life_->alive = false; }

 private:
  friend class Engine;
  std::string name_;
  std::uint64_t id_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace engine
