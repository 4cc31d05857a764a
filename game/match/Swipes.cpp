#include "game/match/Swipes.h"

void Swipes::Start() {}
void Swipes::ShowSwipe(int) {}
void Swipes::ShowLeftSwipe() {}
void Swipes::ShowRightSwipe() {}
void Swipes::ShowUpSwipe() {}
void Swipes::CheckSwipe(int) {}
engine::Routine Swipes::HideSwipe(int, float, int) { co_return; }
