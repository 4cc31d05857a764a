#pragma once
// The player's language and its texts. The service reads the resource "Localization/<name>"
// of the chosen language into a key-to-text table and answers lookups from it; English is the
// fallback whenever a language has no resource. Every screen asks it for its texts through
// Instance(), which creates the service on first use.
//
// Lookups never fail: "[EMPTY]" stands for an empty key, "[ERROR KEY <key>]" for a key the
// table lacks, and also for any key when no table could be loaded at all (English missing
// from the data), so a broken data directory shows up on screen instead of bringing the game
// down.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/CsvGrid.h"
#include "game/foundation/MonoSingleton.h"

namespace Tarn::Localization {

class LocalizationService : public MonoSingleton<LocalizationService> {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static constexpr const char* DefaultLocalizationName = "English";
  static inline const std::string LocalizationPath = "Localization/";
  static constexpr const char* PreferenceKey = "localization";
  static constexpr const char* EmptyKeyText = "[EMPTY]";

  // Raised after every change of language; labels refresh on it.
  engine::Event<> OnChangeLocalization;

  std::string GetTextByKey(std::string_view key) const;
  // The language only takes part in the emptiness test; the text always comes from the table
  // of the current language.
  std::string GetTextByKeyWithLocalize(std::string_view key, std::string_view localize) const;
  static std::string ErrorKeyText(std::string_view key);

  // The current language, and applying a language: its table replaces the current one (with
  // the fallback to English when it has no resource), the preference records the name asked
  // for, and OnChangeLocalization is raised.
  const std::string& Localization() const { return _localization; }
  void Localization(const std::string& value);

  static std::string LocalizationFilePath() { return LocalizationPath + _localization; }

  void Initialize();
  // The stored preference, or the device's language when there is none.
  std::string GetLocalization() const;
  void SetLocalization(const std::string& localize);

  // The parsed table of the current language, or nothing when it has no resource (after
  // applying English in its place, unless the current language already was English).
  std::optional<Table> LoadLocalizeFileHelper();
  // The header line is skipped, and so is every line without both a key and a text; of two
  // lines with the same key the first wins and the second is logged as an error.
  static Table ParseLocalizeFile(const CsvGrid& grid);
  void LoadDefault();

  std::vector<std::string> GetLocalizations() const;
  // Reads the current language's resource afresh; nothing when it has none.
  static std::optional<std::vector<std::string>> GetLocalizationKeys();

  // The loaded table, if any.
  const std::optional<Table>& localizationLibrary() const { return localizationLibrary_; }

 protected:
  void Awake() override;

 private:
  static inline std::string _localization = DefaultLocalizationName;

  std::optional<Table> localizationLibrary_;
  bool reportedMissingDefault_ = false;
};

}  // namespace Tarn::Localization
