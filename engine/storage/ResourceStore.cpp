#include "engine/storage/ResourceStore.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool SafeName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.front() == '/')
    return false;
  const std::filesystem::path p{std::string(name)};
  for (const auto& part : p)
    if (part == ".." || part.has_root_name()) return false;
  return true;
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root) { SetRoot(std::move(root)); }

void ResourceStore::SetRoot(std::filesystem::path root) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(root, ec);
  root_ = ec ? std::move(root) : std::move(canonical);
}

std::optional<std::filesystem::path> ResourceStore::Resolve(std::string_view name) const {
  if (!SafeName(name)) return std::nullopt;
  for (const char* ext : {"", ".txt", ".json", ".csv"}) {
    std::filesystem::path candidate = root_ / std::string(name);
    candidate += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    // A symbolic link inside data/ must not lead out of it either.
    const auto real = std::filesystem::canonical(candidate, ec);
    if (ec) continue;
    const auto rel = real.lexically_relative(root_);
    if (rel.empty() || *rel.begin() == "..") continue;
    return real;
  }
  return std::nullopt;
}

bool ResourceStore::Exists(std::string_view name) const { return Resolve(name).has_value(); }

std::optional<std::string> ResourceStore::LoadText(std::string_view name) const {
  const auto file = Resolve(name);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
