#include "game/foundation/LocalizationService.h"

#include "engine/core/Engine.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/SafetyAction.h"

namespace Tarn::Localization {

void LocalizationService::Awake() {
  MonoSingleton::Awake();
  Initialize();
}

std::string LocalizationService::GetTextByKey(std::string_view key) const {
  return GetTextByKeyWithLocalize(key, _localization);
}

std::string LocalizationService::GetTextByKeyWithLocalize(std::string_view key,
                                                          std::string_view localize) const {
  if (key.empty() || localize.empty()) return EmptyKeyText;
  if (!localizationLibrary_) return ErrorKeyText(key);
  const auto it = localizationLibrary_->find(key);
  return it == localizationLibrary_->end() ? ErrorKeyText(key) : it->second;
}

std::string LocalizationService::ErrorKeyText(std::string_view key) {
  return "[ERROR KEY " + std::string(key) + "]";
}

void LocalizationService::Localization(const std::string& value) {
  _localization = value;
  if (auto table = LoadLocalizeFileHelper()) {
    localizationLibrary_ = std::move(table);
  } else if (_localization == value) {
    // Not even English could be read: no table rather than the previous language's one.
    localizationLibrary_.reset();
  }
  // Otherwise the fallback has already applied English and its table stays.
  SetLocalization(value);
  Utils::SafetyAction::SafeInvoke(OnChangeLocalization);
}

void LocalizationService::Initialize() {
  // Applying the language leaves the right table loaded (English after a fallback), so there
  // is no second read of the resource here.
  Localization(GetLocalization());
}

std::string LocalizationService::GetLocalization() const {
  return engine().prefs().GetString(PreferenceKey, engine().systemLanguage());
}

void LocalizationService::SetLocalization(const std::string& localize) {
  engine().prefs().SetString(PreferenceKey, localize);
}

std::optional<LocalizationService::Table> LocalizationService::LoadLocalizeFileHelper() {
  const auto text = engine().resources().LoadText(LocalizationFilePath());
  if (text) return ParseLocalizeFile(CSVReader::SplitCsvGrid(*text));
  if (_localization != DefaultLocalizationName) {
    LoadDefault();
  } else if (!reportedMissingDefault_) {
    reportedMissingDefault_ = true;
    engine().log().Error("Localization resource " + LocalizationFilePath() +
                         " is missing: every text shows as an error key");
  }
  return std::nullopt;
}

LocalizationService::Table LocalizationService::ParseLocalizeFile(const CsvGrid& grid) {
  Table table;
  engine::Engine* e = engine::Engine::CurrentOrNull();
  for (std::size_t y = 1; y < grid.height(); ++y) {
    const auto& key = grid(0, y);
    if (!key || key->empty()) continue;
    for (std::size_t x = 1; x < grid.width(); ++x) {
      const auto& text = grid(x, y);
      if (!text || text->empty()) continue;
      if (!table.emplace(*key, *text).second && e) e->log().Error("Key " + *key + " already exist");
    }
  }
  return table;
}

void LocalizationService::LoadDefault() { Localization(DefaultLocalizationName); }

std::vector<std::string> LocalizationService::GetLocalizations() const {
  std::vector<std::string> keys;
  if (!localizationLibrary_) return keys;
  keys.reserve(localizationLibrary_->size());
  for (const auto& [key, text] : *localizationLibrary_) keys.push_back(key);
  return keys;
}

std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys() {
  const auto text = engine::Engine::Current().resources().LoadText(LocalizationFilePath());
  if (!text) return std::nullopt;
  std::vector<std::string> keys;
  for (const auto& [key, value] : ParseLocalizeFile(CSVReader::SplitCsvGrid(*text)))
    keys.push_back(key);
  return keys;
}

}  // namespace Tarn::Localization
