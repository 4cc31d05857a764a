#pragma once
// Reads the language resources: one "key text" pair per line, key and text separated by a run
// of commas and blanks. Only the first run separates; the rest of the line is the text as
// written (commas, blanks and quotes included), so translators never have to quote anything.

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/CsvGrid.h"

namespace Tarn::Localization {

class CSVReader {
 public:
  // Lines end at a line feed and nothing else is trimmed (a carriage return stays in the
  // line). The grid has one more line than the text, left null; "" becomes " in every cell.
  static CsvGrid SplitCsvGrid(std::string_view csvText);

  // At most two fields: the first run without separators, then everything behind the run of
  // separators that follows it. Separators only, or nothing, gives no fields.
  static std::vector<std::string> SplitCsvLine(std::string_view line);
};

}  // namespace Tarn::Localization
