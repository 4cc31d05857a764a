#pragma once
// Where the game's read-only data comes from. The desktop reads plain files under a
// directory; a phone reads its package's assets, which are no file system at all, so the
// resource store asks through this and never touches paths itself. The front end supplies it.
//
// Paths are relative, '/'-separated, and already checked by the resource store: no "..", no
// root, no backslash.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSource {
 public:
  virtual ~FileSource() = default;
  // The whole content of a file, or nothing when there is no such file or it cannot be read.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  virtual bool Exists(std::string_view path) const = 0;
  // The names of the files (not folders) directly inside a folder ("" is the top).
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  // Where the files are, for messages ("/usr/share/fishing", "the package's assets").
  virtual std::string Describe() const = 0;
};

// Plain files under one directory. A symbolic link inside it must not lead out of it.
class DirectoryFileSource final : public FileSource {
 public:
  explicit DirectoryFileSource(std::filesystem::path root);

  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Describe() const override { return root_.string(); }

  const std::filesystem::path& root() const { return root_; }

 private:
  std::optional<std::filesystem::path> Inside(std::string_view path) const;
  std::filesystem::path root_;
};

// No files at all: an engine made without data (most unit tests).
class EmptyFileSource final : public FileSource {
 public:
  std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
  bool Exists(std::string_view) const override { return false; }
  std::vector<std::string> List(std::string_view) const override { return {}; }
  std::string Describe() const override { return "no data"; }
};

}  // namespace engine
