/*
 * Builds the achievement rows from the profile's list, sorts them for display and fades them at
 * the edges of the scroll frame. Init has to run before Open, since it fetches the list that the
 * rows are made from. Open and each claim then clear the rows and fill them again. LateUpdate
 * works out each row's opacity and whether it takes taps from where it lies in the frame.
 */
#include "game/achievements/GUIAchievementsMenu.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/achievements/AchievementsData.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/profile/PlayerData.h"

void GUIAchievementsMenu::Init() {
  instanceatedObjects.clear();
  if (PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine()))
    achievementsData = profile->achievementsData;
  // The container holds the whole list; the scroll view shows the part that fits its frame.
  if (auto* container = achievementsContainer.get(); container && achievementsData) {
    auto& rect = engine::ui::RectTransform::Of(*container);
    // Ten achievements at the default height of 80 give a container 800 units high.
    rect.sizeDelta.y = entryHeight * static_cast<float>(achievementsData->achievements.size());
  }
}

void GUIAchievementsMenu::Open() {
  if (auto* panel = achievementsMenu.get()) panel->SetActive(true);
  SetupAchievementsContainer();
}

void GUIAchievementsMenu::Close() {
  if (auto* panel = achievementsMenu.get()) panel->SetActive(false);
}

void GUIAchievementsMenu::SetupAchievementsContainer() {
  ClearAchievementsContainers();
  FillAchievementsContainer();
}

// Leaves the container ready for new rows within the same frame, although the old objects still
// exist until it ends.
void GUIAchievementsMenu::ClearAchievementsContainers() {
  for (auto& row : instanceatedObjects)
    if (auto* o = row.get()) {
      // Out of the layout and out of the way of path look-ups at once; the object itself goes
      // at the end of the frame.
      o->SetActive(false);
      o->SetName("");
      engine().Destroy(o);
    }
  instanceatedObjects.clear();
}

void GUIAchievementsMenu::FillAchievementsContainer() {
  // Makes filling repeatable without doubling rows; if the caller has just cleared, there is
  // nothing left to do here.
  ClearAchievementsContainers();
  if (!achievementsData || !achievementEntryTemplate) return;
  // Sorts a list of pointers rather than the data itself, whose order is what ties achievements to
  // the save.
  std::vector<Achievement*> order;
  for (auto& a : achievementsData->achievements)
    if (a) order.push_back(a.get());
  // A waiting reward wins first, then completion; the stable sort keeps data order among equals.
  // In progress, claimed, waiting thus becomes waiting, claimed, in progress.
  std::stable_sort(order.begin(), order.end(), [](const Achievement* x, const Achievement* y) {
    if (x->info.giveRewardToPlayer != y->info.giveRewardToPlayer) return x->info.giveRewardToPlayer;
    return x->info.completed && !y->info.completed;
  });
  const auto& texts = Tarn::Localization::LocalizationService::Instance();
  for (Achievement* a : order) {
    GUIAchievementEntry* entry = achievementEntryTemplate(achievementsContainer.get());
    if (!entry) {
      engine().log().Error("GUIAchievementsMenu: the entry template made no GUIAchievementEntry");
      return;
    }
    // Named by its key, so that a script can find the row of an achievement.
    entry->gameObject()->SetName(a->localizationKeyName);
    entry->SetAchievementText(texts.GetTextByKey(a->localizationKeyName));
    entry->SetAchievementCountText(std::to_string(a->info.value) + "/" +
                                   std::to_string(a->RequireActionCount()));
    // Runs inside the click handler of a row that it removes, so it relies on Destroy being
    // deferred: the pressed button must outlive its handler.
    entry->SetAchievementState(*a, [this] {
      ClearAchievementsContainers();
      FillAchievementsContainer();
    });
    entry->SetGoldText(std::to_string(a->rewardMoney));
    // LateUpdate skips rows without a group, so one is added if the template brought none.
    if (!entry->gameObject()->GetComponent<engine::ui::CanvasGroup>())
      entry->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    instanceatedObjects.push_back(entry->gameObject());
  }
  // Applies the fade to the new rows at once instead of leaving it to the next update.
  LateUpdate();
}

void GUIAchievementsMenu::ScrollRows(int rows) {
  // With the default height, two rows move the offset by 160 and minus one by -80.
  if (auto* scroll = scrollView.get())
    scroll->SetOffset(scroll->offset() + glm::vec2(0.f, entryHeight * static_cast<float>(rows)));
}

void GUIAchievementsMenu::LateUpdate() {
  const auto* scroll = scrollView.get();
  if (!scroll) return;
  const engine::ui::Rect view = engine::ui::RectTransform::Of(*scroll->gameObject()).canvasRect();
  for (auto& ref : instanceatedObjects) {
    engine::GameObject* row = ref.get();
    if (!row) continue;
    auto* group = row->GetComponent<engine::ui::CanvasGroup>();
    if (!group) continue;
    const engine::ui::Rect r = engine::ui::RectTransform::Of(*row).canvasRect();
    // The vertical overlap of row and frame; it is negative when the row lies wholly outside,
    // which the clamp below turns into 0.
    const float inside = std::min(r.y + r.height, view.y + view.height) - std::max(r.y, view.y);
    // A row without height counts as fully shown, which also avoids dividing by zero.
    const float shown = r.height > 0.f ? std::clamp(inside / r.height, 0.f, 1.f) : 1.f;
    // Gone before half of it stands out of the frame: what shows outside stays faint.
    const float fade = std::clamp((shown - 0.5f) * 2.f, 0.f, 1.f);
    // Smooths the ends of the fade. A row of height 80 with 60 inside has shown 0.75, fade 0.5 and
    // alpha 0.5; with 40 inside, alpha is 0.
    group->SetAlpha(fade * fade * (3.f - 2.f * fade));
    // Just under 1, so that rounding in the rectangles doesn't block a row that is fully inside.
    group->blocksRaycasts = shown > 0.99f;
    group->interactable = shown > 0.99f;
  }
}

// Reports achievements in data order, not in the order of the rows, and nothing at all while the
// panel is hidden.
std::optional<nlohmann::json> GUIAchievementsMenu::DescribeState() const {
  const auto* panel = achievementsMenu.get();
  if (!panel || !panel->activeInHierarchy() || !achievementsData) return std::nullopt;
  const auto* scroll = scrollView.get();
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& a : achievementsData->achievements)
    if (a)
      rows.push_back({{"key", a->localizationKeyName},
                      {"value", a->info.value},
                      {"completed", a->info.completed},
                      {"rewardWaiting", a->info.giveRewardToPlayer}});
  return nlohmann::json{{"scrollOffset", scroll ? scroll->offset().y : 0.f},
                        {"achievements", rows}};
}
