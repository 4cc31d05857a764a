#include "engine/storage/DataFields.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

DataFields::DataFields(const nlohmann::json& record, Log& log, std::string where)
    : record_(record), log_(log), where_(std::move(where)) {}

const nlohmann::json* DataFields::Find(const char* field) const {
  if (!record_.is_object()) return nullptr;
  const auto it = record_.find(field);
  return it == record_.end() ? nullptr : &*it;
}

void DataFields::Wrong(const char* field, const char* wanted) const {
  log_.Warning(where_ + ": field '" + field + "' is not " + wanted + " and keeps its default");
}

void DataFields::Read(const char* field, int& out) const {
  const nlohmann::json* v = Find(field);
  if (!v) return;
  if (v->is_number_integer()) {
    // Unsigned JSON numbers above the signed range are read as signed by get<long long>.
    const bool fits = v->is_number_unsigned()
                          ? v->get<unsigned long long>() <=
                                static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : v->get<long long>() >= std::numeric_limits<int>::min() &&
                                v->get<long long>() <= std::numeric_limits<int>::max();
    if (fits) {
      out = static_cast<int>(v->get<long long>());
      return;
    }
  }
  Wrong(field, "a whole number of 32 bits");
}

void DataFields::Read(const char* field, bool& out) const {
  const nlohmann::json* v = Find(field);
  if (!v) return;
  if (v->is_boolean()) out = v->get<bool>();
  else Wrong(field, "true or false");
}

void DataFields::Read(const char* field, float& out) const {
  const nlohmann::json* v = Find(field);
  if (!v) return;
  if (v->is_number()) {
    const double d = v->get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
      out = static_cast<float>(d);
      return;
    }
  }
  Wrong(field, "a number");
}

void DataFields::Read(const char* field, std::string& out) const {
  const nlohmann::json* v = Find(field);
  if (!v) return;
  if (v->is_string()) out = v->get<std::string>();
  else Wrong(field, "a text");
}

}  // namespace engine
