#pragma once
// What the menu scene's builder hands to the builders of the panels that hang on the menu
// (achievements, daily reward, spin wheel, publisher buttons, settings ...). A panel of
// another subsystem is one Build...(UiBuilder&, MenuSceneParts&) function in a file of its
// own, called from one line at the end of BuildMenuScene. It can:
//   - put a button in the main screen's side bar (AddSideBarButton), which stacks them,
//   - add a full screen with a title and a back button (AddMenuScreen) and open it with
//     panels->Show(id), or lay its own modal over the canvas (UiBuilder::MakeModal; add the
//     modal's root to panels->overlays so Escape closes it),
//   - show messages in the menu's message box (poppupController->poppup->Show) and refresh
//     the money labels (controller->UpdateMoneyText()).

#include <string>
#include <string_view>

namespace engine {
class GameObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

class MenuController;
class MenuPanels;
class PoppupController;

namespace scenes {

class UiBuilder;

struct MenuSceneParts {
  engine::GameObject* canvas = nullptr;      // "MenuCanvas"
  engine::GameObject* background = nullptr;  // "MenuCanvas/Background", the flat back
  engine::GameObject* mainScreen = nullptr;  // "MenuCanvas/MainScreen"
  engine::GameObject* sideBar = nullptr;     // "MenuCanvas/MainScreen/SideBar", a column
  engine::GameObject* bottomBar = nullptr;   // "MenuCanvas/MainScreen/BottomBar", a row
  MenuController* controller = nullptr;
  MenuPanels* panels = nullptr;
  PoppupController* poppupController = nullptr;
  int mainScreenId = 0;
};

// A button at the end of the main screen's side bar ("MenuCanvas/MainScreen/SideBar/<name>").
engine::ui::Button* AddSideBarButton(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                     std::string_view captionKey);
// A button at the end of the main screen's bottom row (video offers, service buttons).
engine::ui::Button* AddBottomBarButton(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                       std::string_view captionKey, float width = 300.f);

// A full menu screen ("MenuCanvas/<name>") with a title and "<name>/BackButton", hidden
// until shown; back leads to the main screen. Returns its root; *id receives its screen id.
engine::GameObject* AddMenuScreen(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                  std::string_view titleKey, int* id);
// On a screen taller than wide, the title of a screen made by AddMenuScreen moves below the
// money and grows, and its back button grows in its corner. For screens whose blocks are laid
// out upright as well (UprightPlacement); a screen that places those two itself leaves this.
void UprightMenuFrame(engine::GameObject* screen);

}  // namespace scenes
