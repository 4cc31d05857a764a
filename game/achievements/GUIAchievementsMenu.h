#pragma once
// The achievement list: one row per achievement, rewards waiting to be claimed on top, then the
// claimed ones, then those in progress (data order within each group). The list is rebuilt
// whole on every opening and after every claim; rows are never updated in place.

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class RowScrollView;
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

  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<engine::GameObject> achievementsMenu;       // the list panel
  engine::Ref<engine::GameObject> achievementsContainer;  // the rows' parent
  engine::Ref<engine::ui::RowScrollView> scrollView;      // scrolls the rows when set
  EntryTemplate achievementEntryTemplate;
  std::vector<engine::Ref<engine::GameObject>> instanceatedObjects;
  std::shared_ptr<AchievementsData> achievementsData;
};
