/*
 * Works out which locations are open and paints the list to match. Refresh first raises the
 * isOpened and isFreeOpened flags in the profile's location records, then ActivateButtons reads
 * them, so running the painting step alone shows the flags as they were last left. The
 * calculations here set flags but do not clear them, so they never close a location again. The
 * profile's selectedLevelId chooses which of the two tracks is shown.
 */
#include "game/menu/LocationMenu.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/LocationUIElement.h"
#include "game/menu/UnlockVideo.h"
#include "game/profile/PlayerData.h"

namespace {

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// Text is written only when the label is shown; hiding leaves the old words in place.
void ShowText(const engine::Ref<engine::ui::Text>& label, bool shown,
              const std::string& text = {}) {
  engine::ui::Text* t = label.get();
  if (!t) return;
  t->gameObject()->SetActive(shown);
  if (shown) t->SetText(text);
}

}  // namespace

PlayerData* LocationMenu::Profile() const {
  return Tarn::Utils::LiveInstance(PlayerData::instance, engine());
}

void LocationMenu::OnEnable() { Refresh(); }

void LocationMenu::Refresh() {
  CalculateIsOpenLocation();
  CalculateIsOpenFreeLocation();
  ActivateButtons();
}

void LocationMenu::CalculateIsOpenLocation() {
  PlayerData* p = Profile();
  if (!p) return;
  std::vector<Location>& locations = p->locationInfos;
  if (UnlockVideo* video = videoUnlock.get();
      video && video->IsLevelUnlocked() && videoUnlockLocation >= 0 &&
      static_cast<std::size_t>(videoUnlockLocation) < locations.size()) {
    Location& unlocked = locations[static_cast<std::size_t>(videoUnlockLocation)];
    unlocked.isOpened = true;
    unlocked.isFreeOpened = true;
  }
  // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size below zero.
  for (std::size_t i = 0; i + 1 < locations.size(); ++i) {
    // Both conditions are needed: with countLevels at 10, a maxLevel of 10 and a next location
    // that needs player level 5, a player at level 4 does not open it.
    if (locations[i].maxLevel >= p->countLevels &&
        p->playerLevel >= locations[i + 1].neededPlayerLevel) {
      locations[i + 1].isOpened = true;
      // Here i + 1 is the last index: with four locations the event comes at i = 2.
      if (i + 2 == locations.size()) OnAllLocationsOpen();
    }
  }
}

void LocationMenu::CalculateIsOpenFreeLocation() {
  PlayerData* p = Profile();
  if (!p) return;
  std::vector<Location>& locations = p->locationInfos;
  for (std::size_t i = 0; i + 1 < locations.size(); ++i)
    if (locations[i].countOfGreatFishs >= locations[i].neededCountOfGreatToOpen)
      locations[i + 1].isFreeOpened = true;
}

void LocationMenu::ActivateButtons() {
  PlayerData* p = Profile();
  if (!p) return;
  const bool dev = engine().isDevelopmentBuild();
  // -1 is the value MenuController::SetFreeFishing stores for free fishing.
  const bool free = p->selectedLevelId == -1;
  // More elements than locations is a data error; the extra elements are left alone.
  const std::size_t count = std::min(elements.size(), p->locationInfos.size());
  for (std::size_t i = 0; i < count; ++i) {
    LocationUIElement* element = elements[i].get();
    if (!element) continue;
    const Location& location = p->locationInfos[i];
    ShowText(element->greatFishText, false);
    ShowText(element->requiredLevelText, false);
    engine::ui::Button* overlay = element->showClosePoppupButton.get();
    if (overlayClicks_.size() < count) overlayClicks_.resize(count);
    // The old connection goes first, so a location that has opened no longer raises the notice and
    // a locked one is not connected twice.
    overlayClicks_[i].Disconnect();

    bool open;
    if (free) {
      open = location.isFreeOpened || dev;
      if (!open) {
        // What is still missing at the previous location, where the fish must be caught.
        int missing = 0;
        if (i > 0) {
          const Location& before = p->locationInfos[i - 1];
          // Needing 5 with 3 caught prints 2; the floor at 0 covers a record whose target is met
          // but whose flag has not been raised yet.
          missing = std::max(0, before.neededCountOfGreatToOpen - before.countOfGreatFishs);
        }
        ShowText(element->greatFishText, true,
                 engine::Format(Localized("rareFishToOpen"), missing));
        if (overlay)
          overlayClicks_[i] =
              overlay->onClick.ConnectScoped(this, &LocationMenu::ShowNeedGreatFishPoppup);
      }
    } else {
      open = location.isOpened || dev;
      if (!open)
        ShowText(element->requiredLevelText, true,
                 engine::Format(Localized("requiredLevel"), location.neededPlayerLevel));
    }
    if (engine::ui::Button* select = element->selectButton.get()) select->interactable = open;
    if (engine::ui::Image* picture = element->coloredImage.get())
      picture->SetStateTint(open ? engine::colors::white : deactivateColor);
    if (engine::GameObject* lock = element->lockObject.get()) lock->SetActive(!open);
  }
}

void LocationMenu::ShowNeedGreatFishPoppup() {
  if (engine::GameObject* panel = NeedGreatFishPoppupGO.get()) panel->SetActive(true);
}
