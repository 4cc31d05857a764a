#include "game/match/BobberInteraction.h"

void BobberInteraction::Start() {}
void BobberInteraction::OnCollisionEnter(engine::Collision&) {}
