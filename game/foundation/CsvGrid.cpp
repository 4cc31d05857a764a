#include "game/foundation/CsvGrid.h"

namespace Tarn::Localization {

namespace {
const std::optional<std::string> kNullCell;
}

CsvGrid::CsvGrid(std::size_t width, std::size_t height)
    : width_(width), height_(height), cells_(width * height) {}

const std::optional<std::string>& CsvGrid::operator()(std::size_t field, std::size_t line) const {
  if (field >= width_ || line >= height_) return kNullCell;
  return cells_[line * width_ + field];
}

void CsvGrid::Set(std::size_t field, std::size_t line, std::optional<std::string> value) {
  if (field >= width_ || line >= height_) return;
  cells_[line * width_ + field] = std::move(value);
}

}  // namespace Tarn::Localization
