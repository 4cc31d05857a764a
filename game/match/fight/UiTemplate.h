#pragma once
// A piece of UI that a component makes copies of at run time (an arrow, a floating grade
// text): the scene builder hands over a function that builds one copy under a parent.

#include <functional>

namespace engine {
class GameObject;
}

using UiTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;
