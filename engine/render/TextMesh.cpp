#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<nlohmann::json> TextMesh::DescribeState() const {
  // What a player sees of a world label is its text, and only while it shows.
  if (!IsVisible()) return std::nullopt;
  return nlohmann::json{{"text", text_}};
}

}  // namespace engine
