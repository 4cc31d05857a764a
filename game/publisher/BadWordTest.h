#pragma once
// The banned-word filter, read from the "BadWord" text resource: entries separated by the
// ideographic comma (、), a comma or a line feed. HaveBadWord finds an entry anywhere in a
// text (Chinese and Latin alike: the match is on UTF-8 bytes, which never splits a character),
// IsBadWord only an entry equal to the whole text. The filter makes itself on first use and
// lives for the run.
//
// Empty entries (a trailing line feed, two separators in a row) are kept in the list as read
// but never match: an empty word is in every text, and would ban them all.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class BadWordTest : public engine::Component {
 public:
  inline static engine::Ref<BadWordTest> instance;

  static bool HaveBadWord(std::string_view s);
  static bool IsBadWord(std::string_view s);
  static bool IsNotBadWord(std::string_view s) { return !IsBadWord(s); }
  // The filter of the running engine, made (and its list read) when there is none.
  static BadWordTest* CreateBadWordTestManager();

  // The list as read from text.
  static std::vector<std::string> Split(std::string_view text);

  void Awake() override;

  std::string badWordText;
  bool textLoaded = false;
  std::vector<std::string> BadWordList;
  bool listBuilt = false;

 private:
  void LoadText();
  void BuildList();
};
