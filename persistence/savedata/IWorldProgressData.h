#pragma once
// A world's saved progress as the save objects and conditions see it (the worlds keep the record).

namespace quarnis {

class IWorldProgressData {
public:
    virtual ~IWorldProgressData() = default;
    virtual int MaxRoomReached() const = 0;
    virtual void SetMaxRoomReached(int value) = 0;
    virtual bool Unlocked() const = 0;
    virtual bool FinalBossKilled() const = 0;
};

} // namespace quarnis
