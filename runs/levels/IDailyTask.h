#pragma once
// A daily task as the runs see it: the bundle its run is played on, its count of starts and the
// price of each start. The meta game's daily task implements it.

#include <memory>

namespace quarnis {

class IGameBundle;
class IUniversalPrice;

class IDailyTask {
public:
    virtual ~IDailyTask() = default;
    // A new bundle around a flow drawn from the task's presets.
    virtual std::shared_ptr<IGameBundle> GenerateGameBundle() = 0;
    // Counts one more start.
    virtual void OnRunStarted() = 0;
    virtual int CurrentStartCount() const = 0;
    // The price of that start: past the end of the list the last one, none for an empty list; a negative
    // index is std::out_of_range.
    virtual std::shared_ptr<IUniversalPrice> GetStartPrice(int index) const = 0;
};

} // namespace quarnis
