#pragma once

#include <string>

#include "game/foundation/SerializableDictionary.h"

namespace Tarn::Utils {

class StringIntDictionary : public SerializableDictionary<std::string, int> {};

}  // namespace Tarn::Utils
