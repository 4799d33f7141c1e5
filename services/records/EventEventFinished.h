#pragma once
// Triggered on the game's event aggregator when a daily-task run ends.

#include "core/services/IEvent.h"

#include <memory>
#include <utility>

namespace quarnis {

class IDailyTask;
class IRewardInstance;
class IUniversalPrice;
enum class RunResultType;

class EventEventFinished : public IEvent {
public:
    EventEventFinished(RunResultType runResult, std::shared_ptr<IDailyTask> eventDefinition,
                       std::shared_ptr<IUniversalPrice> eventPrice, int wavesTotal, int wavesReached,
                       std::shared_ptr<IRewardInstance> runRewards, int damageTaken)
        : EventDefinition(std::move(eventDefinition)), RunResult(runResult), EventPrice(std::move(eventPrice)),
          WavesReached(wavesReached), RunRewards(std::move(runRewards)), DamageTaken(damageTaken),
          WavesTotal(wavesTotal) {}

    // The daily task played.
    std::shared_ptr<IDailyTask> EventDefinition;
    RunResultType RunResult;
    // The price of the start just played; none without a task.
    std::shared_ptr<IUniversalPrice> EventPrice;
    int WavesReached = 0;
    std::shared_ptr<IRewardInstance> RunRewards;
    int DamageTaken = 0;
    // The wave segments of the task's flow.
    int WavesTotal = 0;
};

} // namespace quarnis
