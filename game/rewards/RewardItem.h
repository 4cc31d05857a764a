#pragma once
// One sector of the spin wheel.

namespace Tarn::Plugins::RewardSpin {

struct RewardItem {
  int count = 0;   // money paid; 0 is a losing sector
  int chance = 0;  // relative weight when the wheel draws by chance
};

}  // namespace Tarn::Plugins::RewardSpin
