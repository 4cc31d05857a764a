#pragma once

#include "game/foundation/SceneObjectKey.h"
#include "game/foundation/SerializableDictionary.h"

namespace Tarn::Utils {

class ObjectFloatDictionary
    : public SerializableDictionary<SceneObjectKey, float, SceneObjectKey::Hash> {};

}  // namespace Tarn::Utils
