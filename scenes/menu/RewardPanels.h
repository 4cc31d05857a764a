#pragma once
// The menu's reasons to come back: the hall of fame with the achievement list, the daily
// reward panel (it opens by itself when a reward is due) and the spin wheel, each opened from a
// side-bar button.

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

void BuildRewardPanels(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
