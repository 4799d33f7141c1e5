#pragma once
// What the new-rarity summary asks of its reveal: play the slots' reveal once the loot is shown. The
// meta game's reveal controller implements it.

namespace quarnis {

class IRewardReveal {
public:
    virtual ~IRewardReveal() = default;
    virtual void PlayReveal() = 0;
};

} // namespace quarnis
