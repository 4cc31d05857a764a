#pragma once
// The account-cancellation button: asks the publisher's activity to clear the account's data.
// The activity answers "CleanPackageCallBack" on the object "Vesta_LogOutButton"; the game
// keeps nothing that the cancellation has to clear, so the answer needs no action.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class CleanPackageData : public engine::Component {
 public:
  static constexpr const char* LogOutButton_Name = "Vesta_LogOutButton";

  void Start() override;

  void OnClick();
  void CleanPackageCallBack() {}

 private:
  engine::ScopedConnection clicked_;
};
