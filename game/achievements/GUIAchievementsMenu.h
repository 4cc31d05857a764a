#pragma once
// The achievement list: one row per achievement, rewards waiting to be claimed on top, then the
// claimed ones, then those in progress (data order within each group). The list is rebuilt
// whole on every opening and after every claim; rows are never updated in place.
//
// The rows live in a scroll view's content, which grows by one entry height per achievement.
// The UI clips nothing, so a row fades out as it slides past the list's frame and takes no
// taps until it is wholly inside again: nothing can be claimed that the player cannot read.

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class ScrollView;
}

class AchievementsData;
class GUIAchievementEntry;

class GUIAchievementsMenu : public engine::Component {
 public:
  // Makes one row under the given parent: the entry template.
  using EntryTemplate = std::function<GUIAchievementEntry*(engine::GameObject* parent)>;

  void Init();
  void Open();
  void Close();
  void SetupAchievementsContainer();
  void ClearAchievementsContainers();
  void FillAchievementsContainer();
  void LateUpdate() override;

  // Moves the list by whole entries (the arrow buttons; negative: up).
  void ScrollRows(int rows);

  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<engine::GameObject> achievementsMenu;       // the list panel
  engine::Ref<engine::GameObject> achievementsContainer;  // the rows' parent
  engine::Ref<engine::ui::ScrollView> scrollView;         // its viewport frames the rows
  float entryHeight = 80.f;  // 80  canvas units each achievement adds to the container
  EntryTemplate achievementEntryTemplate;
  std::vector<engine::Ref<engine::GameObject>> instanceatedObjects;
  std::shared_ptr<AchievementsData> achievementsData;
};
