#include "engine/storage/FileSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

DirectoryFileSource::DirectoryFileSource(std::filesystem::path root) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(root, ec);
  root_ = ec ? std::move(root) : std::move(canonical);
}

std::optional<std::filesystem::path> DirectoryFileSource::Inside(std::string_view path) const {
  std::error_code ec;
  const auto real = std::filesystem::canonical(root_ / std::string(path), ec);
  if (ec) return std::nullopt;
  const auto rel = real.lexically_relative(root_);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return real;
}

bool DirectoryFileSource::Exists(std::string_view path) const {
  const auto file = Inside(path);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> DirectoryFileSource::Read(std::string_view path) const {
  if (!Exists(path)) return std::nullopt;
  std::ifstream in(*Inside(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::vector<std::string> DirectoryFileSource::List(std::string_view folder) const {
  std::vector<std::string> names;
  const auto dir = folder.empty() ? std::optional(root_) : Inside(folder);
  if (!dir) return names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(*dir, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
