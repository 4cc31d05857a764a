#pragma once
// The script that takes a new save from the boot screen through the menus into the first lake
// tournament; with --autoplay the bot then fishes through the long wait to the end panel.
// One copy, for every test that plays a whole tournament, so a menu change is made once.

namespace testsupport {

inline constexpr const char* kWholeTournamentScript =
    "frames 1\n"
    "click Vesta_Canvas/HomePanel/StartButton\n"
    "wait 5\n"
    "click MenuCanvas/MessageBox/OkButton\n"
    "click MenuCanvas/DailyRewardPanel/CollectButton\n"  // a new player's first day
    "click MenuCanvas/MainScreen/TournamentButton\n"
    "click MenuCanvas/MessageBox/OkButton\n"
    "frames 1\n"
    "click MenuCanvas/LocationScreen/Location0\n"
    "frames 1\n"
    "click MenuCanvas/LevelScreen/Levels/Level1\n"
    "wait 330\n"
    "state\n";

}  // namespace testsupport
