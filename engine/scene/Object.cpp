#include "engine/scene/Object.h"

namespace engine {

namespace {
std::uint64_t nextObjectId = 0;
}

Object::Object(std::string name) : name_(std::move(name)), id_(++nextObjectId) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
