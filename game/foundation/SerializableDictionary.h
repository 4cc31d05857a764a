#pragma once
// A hash map that scene and data files can hold: the files store it as two parallel arrays,
// keys and values, and the map is rebuilt from them after reading. Between OnBeforeSerialize
// and OnAfterDeserialize the arrays hold the data; otherwise the live map does and the arrays
// are empty (null).
//
// Where a plain map would throw, this one answers instead: Add reports whether it added, and
// arrays of unequal length pair up as far as both go.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarn::Utils {

template <class TKey, class TValue, class Hash = std::hash<TKey>,
          class KeyEqual = std::equal_to<TKey>>
class SerializableDictionary {
 public:
  using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;

  // Inserts a default value for a missing key, as a C++ map does.
  TValue& operator[](const TKey& key) { return dictionary[key]; }
  KeyEqual Comparer() const { return dictionary.key_eq(); }
  std::size_t Count() const { return dictionary.size(); }

  std::vector<TKey> Keys() const {
    std::vector<TKey> out;
    out.reserve(dictionary.size());
    for (const auto& [k, v] : dictionary) out.push_back(k);
    return out;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> out;
    out.reserve(dictionary.size());
    for (const auto& [k, v] : dictionary) out.push_back(v);
    return out;
  }

  // False, and the stored value kept, when the key is already there.
  bool Add(const TKey& key, const TValue& value) { return dictionary.emplace(key, value).second; }
  void Clear() { dictionary.clear(); }
  bool ContainsKey(const TKey& key) const { return dictionary.find(key) != dictionary.end(); }
  bool ContainsValue(const TValue& value) const {
    for (const auto& [k, v] : dictionary)
      if (v == value) return true;
    return false;
  }
  bool Remove(const TKey& key) { return dictionary.erase(key) != 0; }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) return false;
    value = it->second;
    return true;
  }

  auto begin() { return dictionary.begin(); }
  auto end() { return dictionary.end(); }
  auto begin() const { return dictionary.begin(); }
  auto end() const { return dictionary.end(); }

  int size() const { return _size; }
  void size(int value) { _size = value; }

  template <class T>
  static T New() {
    T made;
    made.dictionary = typename T::Map{};
    return made;
  }

  // The engine is about to write the fields.
  void OnBeforeSerialize() {
    keys.emplace();
    values.emplace();
    keys->reserve(dictionary.size());
    values->reserve(dictionary.size());
    for (const auto& [k, v] : dictionary) {
      keys->push_back(k);
      values->push_back(v);
    }
  }

  // The engine has just read the fields. A key that repeats keeps its last value.
  void OnAfterDeserialize() {
    const std::size_t n = keys && values ? std::min(keys->size(), values->size()) : 0;
    Map rebuilt;
    rebuilt.reserve(keys ? keys->size() : 0);
    for (std::size_t i = 0; i < n; ++i) rebuilt.insert_or_assign((*keys)[i], (*values)[i]);
    dictionary = std::move(rebuilt);
    keys.reset();
    values.reset();
  }

  // The serialized form, for the code that reads and writes files.
  int _size = 0;
  std::optional<std::vector<TKey>> keys;
  std::optional<std::vector<TValue>> values;

  Map dictionary;
};

}  // namespace Tarn::Utils
