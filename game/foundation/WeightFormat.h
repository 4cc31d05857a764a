#pragma once
// Every weight the player reads, in one form: the score table's (the shortest decimal text,
// cut to four characters when it is longer than five: 12.3456 reads 12.3) and the pound in the
// player's language ("4.37 lb", "4.37 фнт", "4.37 磅").

#include <string>

class WeightFormat {
 public:
  static constexpr const char* UnitKey = "weightUnit";

  // "12.3 lb"
  static std::string Text(float pounds);
  // "12.3": the number alone, as the text above writes it.
  static std::string Number(float pounds);
};
