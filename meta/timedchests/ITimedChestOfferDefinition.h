#pragma once
// A timed chest as an offer: its contents by tier, its unlock time, its chest and its look.

#include "economy/records/IRewardDefinition.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class TimedChest;

class ITimedChestOfferDefinition {
public:
    virtual ~ITimedChestOfferDefinition() = default;
    virtual std::shared_ptr<IRewardDefinition> GetRewardByTier(const std::string& tier) const = 0;
    virtual void SetCurrentTier(std::string tier) = 0;
    virtual int GetUnlockTime() const = 0;
    virtual const std::shared_ptr<TimedChest>& GetChestDefinition() const = 0;
    virtual std::string GetDescriptionTerm() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetOpenedSprite() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetClosedSprite() const = 0;
};

} // namespace quarnis
