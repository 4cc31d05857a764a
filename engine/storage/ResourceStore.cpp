#include "engine/storage/ResourceStore.h"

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

std::shared_ptr<const FileSource> SourceFor(const std::filesystem::path& root) {
  if (root.empty()) return std::make_shared<EmptyFileSource>();
  return std::make_shared<DirectoryFileSource>(root);
}

}  // namespace

ResourceStore::ResourceStore(const std::filesystem::path& root) : files_(SourceFor(root)) {}

ResourceStore::ResourceStore(std::shared_ptr<const FileSource> files)
    : files_(files ? std::move(files) : std::make_shared<EmptyFileSource>()) {}

std::optional<std::string> ResourceStore::FileOf(std::string_view name) const {
  if (!SafeName(name)) return std::nullopt;
  for (const char* ext : {"", ".txt", ".json", ".csv"}) {
    std::string candidate(name);
    candidate += ext;
    if (files_->Exists(candidate)) return candidate;
  }
  return std::nullopt;
}

bool ResourceStore::Exists(std::string_view name) const { return FileOf(name).has_value(); }

std::optional<std::string> ResourceStore::LoadText(std::string_view name) const {
  const auto file = FileOf(name);
  if (!file) return std::nullopt;
  return files_->Read(*file);
}

std::optional<std::string> ResourceStore::LoadBytes(std::string_view name) const {
  if (!SafeName(name)) return std::nullopt;
  return files_->Read(name);
}

std::vector<std::string> ResourceStore::List(std::string_view folder) const {
  if (!folder.empty() && !SafeName(folder)) return {};
  return files_->List(folder);
}

}  // namespace engine
