#pragma once
// The menu's look beyond its layout: a sky-to-water gradient behind every screen and a warm
// gradient on the game's name.
//
//   BuildMenuDressing(ui, menu);

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

void BuildMenuDressing(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
