#include "game/foundation/CSVReader.h"

#include <algorithm>

namespace Tarn::Localization {

namespace {

bool IsSeparator(char c) { return c == ',' || c == ' '; }

std::string UndoubleQuotes(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    out.push_back(field[i]);
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size() && IsSeparator(line[i])) ++i;
  if (i == line.size()) return fields;
  const std::size_t keyStart = i;
  while (i < line.size() && !IsSeparator(line[i])) ++i;
  fields.emplace_back(line.substr(keyStart, i - keyStart));
  while (i < line.size() && IsSeparator(line[i])) ++i;
  if (i < line.size()) fields.emplace_back(line.substr(i));
  return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = csvText.find('\n', start);
    lines.push_back(
        SplitCsvLine(csvText.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  std::size_t width = 0;
  for (const auto& fields : lines) width = std::max(width, fields.size());

  CsvGrid grid(width, lines.size() + 1);
  for (std::size_t y = 0; y < lines.size(); ++y)
    for (std::size_t x = 0; x < lines[y].size(); ++x) grid.Set(x, y, UndoubleQuotes(lines[y][x]));
  return grid;
}

}  // namespace Tarn::Localization
