#pragma once
// Names of C++ types as a reader writes them, for objects named after their component
// ("LocalizationService") and for logs ("Tarn::Utils::Foo").

#include <string>
#include <string_view>
#include <typeinfo>

namespace Tarn::Utils {

// "Tarn::Localization::LocalizationService"
std::string QualifiedTypeName(const std::type_info& type);
// "LocalizationService": the last name of the qualified name, template arguments kept.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string QualifiedTypeName() {
  return QualifiedTypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Tarn::Utils
