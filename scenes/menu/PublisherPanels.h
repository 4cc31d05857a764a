#pragma once
// The publisher's panels on the menu: a "More" screen of service buttons (privacy, support
// e-mail, more games, account) whose visibility the publisher's activity decides, with the
// store and share links beside them; the cross-promotion banner on the main screen; and in
// development builds a slide-out test panel on the right edge.

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

void BuildPublisherPanels(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
