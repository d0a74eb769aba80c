/*
 * Describes the daily rewards: the timer that paces them and a list of items with their counts.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/item_config.h"

namespace Game::Scripts::Infrastructure::Data {

struct Reward {
    Ref<Data::ItemConfig> ItemConfig;
    int Count = 0;
    RECORD_FIELDS(ItemConfig, Count);
};

class DailyRewardConfig final : public Asset {
public:
    CLASS_FIELDS(DailyRewardConfig, Asset, TimerName, RefreshTime, DayReward);

    std::string TimerName;
    // `DailyRewardService` multiplies this by 3600, so 24 becomes 86400 seconds.
    int RefreshTime = 0; ///< Hours between rewards.
    std::vector<Reward> DayReward;
};

} // namespace Game::Scripts::Infrastructure::Data
