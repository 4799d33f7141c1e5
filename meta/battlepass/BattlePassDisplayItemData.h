#pragma once
// The entries of the battle pass window's list: the header, one per tier, and the bonus bank last.

#include "meta/battlepass/BattlePassRewardState.h"

#include <functional>

namespace quarnis {

class BattlePassTierDefinition;

class BattlePassDisplayItemData {
public:
    virtual ~BattlePassDisplayItemData() = default;
};

class BattlePassHeaderData : public BattlePassDisplayItemData {};

class BattlePassRewardItemData : public BattlePassDisplayItemData {
public:
    const BattlePassTierDefinition* Definition = nullptr;
    BattlePassRewardState FreeRewardState = BattlePassRewardState::Locked;
    BattlePassRewardState PassRewardState = BattlePassRewardState::Locked;
    std::function<void()> FreeRewardClaimFunc;
    std::function<void()> PassRewardClaimFunc;
};

class BattlePassBonusBankItemData : public BattlePassDisplayItemData {};

} // namespace quarnis
