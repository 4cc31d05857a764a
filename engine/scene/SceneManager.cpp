#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "", -1)),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
  std::erase_if(builders_, [&](const Entry& e) { return e.name == name; });
  builders_.push_back(Entry{std::move(name), buildIndex, std::move(builder)});
  std::sort(builders_.begin(), builders_.end(),
            [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

bool SceneManager::HasScene(std::string_view name) const { return Find(name) != nullptr; }

std::optional<std::string> SceneManager::NameOfBuildIndex(int buildIndex) const {
  for (const auto& e : builders_)
    if (e.buildIndex == buildIndex) return e.name;
  return std::nullopt;
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
  for (const auto& e : builders_)
    if (e.name == name) return &e;
  return nullptr;
}

void SceneManager::LoadScene(std::string_view name) {
  auto op = LoadSceneAsync(name);
  if (op) op->frames_ = asyncLoadFrames;  // a plain load does not wait
}

void SceneManager::LoadScene(int buildIndex) {
  if (auto name = NameOfBuildIndex(buildIndex)) LoadScene(*name);
  else
    engine_.log().Error("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!Find(name)) {
    engine_.log().Error("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // A newer request replaces one that has not activated yet.
  pending_ = Request{std::string(name), op};
  return op;
}

void SceneManager::LoadSceneNow(std::string_view name) {
  const Entry* entry = Find(name);
  if (!entry) {
    engine_.log().Error("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not registered");
    return;
  }
  Activate(*entry);
}

Scene& SceneManager::GetActiveScene() { return *active_; }

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().scene_ = persistent_.get();
    for (Transform* child : t->children()) stack.push_back(child);
  }
}

void SceneManager::ProcessLoads() {
  if (!pending_) return;
  AsyncOperation& op = *pending_->operation;
  if (op.frames_ < asyncLoadFrames) {
    ++op.frames_;
    op.progress_ =
        0.9f * static_cast<float>(op.frames_) / static_cast<float>(std::max(1, asyncLoadFrames));
    return;
  }
  op.progress_ = 0.9f;
  if (!op.allowSceneActivation) return;
  const Request request = std::move(*pending_);
  pending_.reset();
  if (const Entry* entry = Find(request.name)) Activate(*entry);
  request.operation->progress_ = 1.f;
  request.operation->done_ = true;
}

void SceneManager::Activate(const Entry& entry) {
  std::unique_ptr<Scene> old = std::move(active_);
  engine_.DestroySceneObjects(*old);
  old->loaded_ = false;
  active_ = std::make_unique<Scene>(engine_, entry.name, entry.buildIndex);
  engine_.BeginSceneBuild();
  entry.builder(*active_);
  engine_.EndSceneBuild(*active_);
  sceneLoaded.Raise(*active_);
}

}  // namespace engine
