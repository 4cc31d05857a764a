#pragma once
// A rectangle of text cells indexed [field, line], as the resource reader produces it. A cell
// that no line filled is null (absent), which is not the same as an empty text.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::Localization {

class CsvGrid {
 public:
  CsvGrid() = default;
  CsvGrid(std::size_t width, std::size_t height);

  // Number of fields per line (GetLength(0)) and number of lines (GetLength(1)).
  std::size_t width() const { return width_; }
  std::size_t height() const { return height_; }

  // Outside the grid every cell reads as null.
  const std::optional<std::string>& operator()(std::size_t field, std::size_t line) const;
  void Set(std::size_t field, std::size_t line, std::optional<std::string> value);

 private:
  std::size_t width_ = 0;
  std::size_t height_ = 0;
  std::vector<std::optional<std::string>> cells_;  // line by line
};

}  // namespace Tarn::Localization
