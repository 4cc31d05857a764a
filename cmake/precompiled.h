// Headers that nearly every translation unit of a layer pulls in, compiled once per library to
// keep sanitizer builds on small CI machines quick. Only stable, widely used headers belong here.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
