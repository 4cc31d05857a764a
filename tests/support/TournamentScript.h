#pragma once
// The script that takes a new save from the boot screen through the menus into the first lake
// tournament; with --autoplay the bot then fishes through the long wait to the end panel.
// One copy, for every test that plays a whole tournament, so a menu change is made once.

#include <string>

namespace testsupport {

// Up to the tournament's start, for tests that watch the match their own way.
inline constexpr const char* kIntoTheFirstTournament =
    "frames 1\n"
    "click Vesta_Canvas/HomePanel/StartButton\n"
    "wait 5\n"
    "click MenuCanvas/MessageBox/OkButton\n"
    "wait 1.1\n"  // the boxes open one at a time, the next a second after
    "click MenuCanvas/DailyRewardPanel/CollectButton\n"  // a new player's first day
    "click MenuCanvas/MainScreen/TournamentButton\n"
    "click MenuCanvas/MessageBox/OkButton\n"
    "frames 1\n"
    "click MenuCanvas/LocationScreen/Location0\n"
    "frames 1\n"
    "click MenuCanvas/LevelScreen/Levels/Level1\n";

inline const std::string kWholeTournamentScript =
    std::string(kIntoTheFirstTournament) + "wait 330\nstate\n";

}  // namespace testsupport
