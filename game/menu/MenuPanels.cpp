/*
 * Keeps the menu's screens in a list and switches between them by index, through the active state
 * of their root objects. Add hands out the indices that Show and the back links use, so the order
 * of the list must not change. Update looks for a screen activated from elsewhere first, and only
 * then handles Escape.
 */
#include "game/menu/MenuPanels.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"

int MenuPanels::Add(std::string name, engine::GameObject* root, int back) {
  screens_.push_back({std::move(name), root, back});
  return static_cast<int>(screens_.size()) - 1;
}

int MenuPanels::Find(std::string_view name) const {
  for (std::size_t i = 0; i < screens_.size(); ++i)
    if (screens_[i].name == name) return static_cast<int>(i);
  return -1;
}

void MenuPanels::SetBack(int id, int back) {
  if (id >= 0 && static_cast<std::size_t>(id) < screens_.size())
    screens_[static_cast<std::size_t>(id)].back = back;
}

void MenuPanels::Start() { Show(current_); }

void MenuPanels::Show(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= screens_.size()) return;
  // Set before OnShow is raised, so a listener that reads current() gets the new screen.
  current_ = id;
  // Hide first, then show: a screen object shared by two entries stays up.
  for (std::size_t i = 0; i < screens_.size(); ++i)
    if (static_cast<int>(i) != id)
      if (engine::GameObject* root = screens_[i].root.get()) root->SetActive(false);
  if (engine::GameObject* root = screens_[static_cast<std::size_t>(id)].root.get())
    root->SetActive(true);
  OnShow(id);
}

void MenuPanels::Back() {
  if (current_ < 0 || static_cast<std::size_t>(current_) >= screens_.size()) return;
  const int back = screens_[static_cast<std::size_t>(current_)].back;
  // A back of -1 stops here, so the main screen stays up.
  if (back >= 0) Show(back);
}

void MenuPanels::Update() {
  // A screen opened by someone else becomes the current one (the newest wins).
  for (std::size_t i = screens_.size(); i-- > 0;) {
    engine::GameObject* root = screens_[i].root.get();
    if (static_cast<int>(i) != current_ && root && root->activeSelf()) {
      Show(static_cast<int>(i));
      break;
    }
  }
  if (!engine().System<engine::Input>().GetKeyDown("Escape")) return;
  if (PoppupController* holder = poppupController.get())
    if (Poppup* box = holder->poppup.get(); box && box->isShown()) {
      box->Hide();
      return;
    }
  // One Escape press closes one thing: each closing step returns, so the screen itself goes back
  // only when no box or overlay was up.
  for (auto& overlay : overlays)
    if (engine::GameObject* o = overlay.get(); o && o->activeInHierarchy()) {
      o->SetActive(false);
      return;
    }
  Back();
}
