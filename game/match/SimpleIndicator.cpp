#include "game/match/SimpleIndicator.h"

void SimpleIndicator::Update() {}
void SimpleIndicator::Init() {}
void SimpleIndicator::Show() {}
void SimpleIndicator::Hide() {}
engine::Routine SimpleIndicator::cr_Show() { co_return; }
engine::Routine SimpleIndicator::cr_Hide() { co_return; }
