// A language file: split into its grid and parsed into the key-to-text table.

#include "fuzzing/FuzzEngine.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/LocalizationService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Engine();  // the parser logs duplicate keys to the current engine
  const auto grid = Tarn::Localization::CSVReader::SplitCsvGrid(fuzzing::Text(data, size));
  (void)Tarn::Localization::LocalizationService::ParseLocalizeFile(grid);
  return 0;
}
