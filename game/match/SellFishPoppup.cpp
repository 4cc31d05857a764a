#include "game/match/SellFishPoppup.h"

void SellFishPoppup::Start() {}
void SellFishPoppup::ShowPoppup(int) {}
void SellFishPoppup::Show() {}
void SellFishPoppup::SellFish() {}
