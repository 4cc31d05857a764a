#pragma once
// Typed fields of one record of a hand-edited JSON data asset. A field that is missing keeps
// the caller's value; one of the wrong JSON type, or a number that does not fit the field,
// keeps it too and logs a warning naming the asset's record and the field. No JSON value makes
// a read throw.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Log;

class DataFields {
 public:
  // `where` names the record in warnings ("locations.json location 2"). The record must
  // outlive the reader.
  DataFields(const nlohmann::json& record, Log& log, std::string where);

  void Read(const char* field, int& out) const;
  void Read(const char* field, bool& out) const;
  void Read(const char* field, float& out) const;
  void Read(const char* field, std::string& out) const;

 private:
  const nlohmann::json* Find(const char* field) const;
  void Wrong(const char* field, const char* wanted) const;

  const nlohmann::json& record_;
  Log& log_;
  std::string where_;
};

}  // namespace engine
