#pragma once
// Scenes are made by registered builders, in a build order. Loading one replaces the active
// scene at the end of the frame: its objects are destroyed, except those marked to survive
// scene loads, and the builder creates the new ones. An asynchronous load reports progress
// over a few frames and waits for permission to activate, as a loading screen expects.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  int frames_ = 0;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::optional<std::string> NameOfBuildIndex(int buildIndex) const;
  int sceneCountInBuildSettings() const { return static_cast<int>(builders_.size()); }

  // Replaces the active scene at the end of this frame. Unknown names are logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  // Builds a scene at once; for tests and for the first scene of a run.
  void LoadSceneNow(std::string_view name);

  Scene& GetActiveScene();
  Scene& dontDestroyOnLoadScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& object);

  // Raised after a scene's builder has run and its objects are awake.
  Event<Scene&> sceneLoaded;

  int asyncLoadFrames = 6;  // frames an asynchronous load takes before it may activate

  // Called by the engine at the end of every frame.
  void ProcessLoads();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct Request {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
  };

  const Entry* Find(std::string_view name) const;
  void Activate(const Entry& entry);

  Engine& engine_;
  std::vector<Entry> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<Request> pending_;
};

}  // namespace engine
