/*
 * Drives both sets from one flag, flipped only after both loops read it.
 */
#include "game/effects/ChangeVision.h"

void ChangeVision::Change() {
  for (const auto& o : NormalObjs)
    if (auto* object = o.get()) object->SetActive(isNormal);
  for (const auto& o : OldObjs)
    if (auto* object = o.get()) object->SetActive(!isNormal);
  isNormal = !isNormal;
}
