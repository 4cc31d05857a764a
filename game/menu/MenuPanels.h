#pragma once
// The menu's screens (main, locations, levels, shop ...), one on show at a time, each with the
// screen that "back" returns to. Escape (and a gamepad's B) first closes whatever lies over the
// screen (the message box, a small pop-up panel), then goes back one screen.
//
// A screen can be opened by code behind the panels' back (the menu controller shows the level
// panel itself); Update notices and makes it the current one.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PoppupController;

class MenuPanels : public engine::Component {
 public:
  struct Screen {
    std::string name;
    engine::Ref<engine::GameObject> root;
    int back = -1;  // the screen back leads to; -1 for none (the main screen)
  };

  // Adds a screen and returns its id; the first one added is shown at start.
  int Add(std::string name, engine::GameObject* root, int back);
  int Find(std::string_view name) const;
  void SetBack(int id, int back);
  void Show(int id);
  void Back();
  int current() const { return current_; }

  void Start() override;
  void Update() override;

  // Raised after a screen was shown, with its id.
  engine::Event<int> OnShow;

  engine::Ref<PoppupController> poppupController;
  // Small panels over a screen that Escape closes first (they have their own close button).
  std::vector<engine::Ref<engine::GameObject>> overlays;

 private:
  std::vector<Screen> screens_;
  int current_ = 0;
};
