#pragma once
// A daily task: an event run that may be started once per price of its list while it is the task of
// the period. It hands the run service the bundle its run is played on, counts its starts in the events
// save, prices each start and fills its run's skill choices and rewards. Its prices are the economy's
// universal prices, opaque here until the offers bring them.

#include "meta/dailytasks/DailyTaskRewardDefinition.h"
#include "meta/dailytasks/DailyTaskSaveData.h"
#include "meta/dailytasks/DailyTaskState.h"
#include "meta/dailytasks/FlowDefinitionPreset.h"
#include "meta/dailytasks/SkillDropTableSelectionItem.h"
#include "meta/events/EventDefinition.h"

#include "runs/levels/IDailyTask.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/worlds/GameWorld.h"

#include "services/records/IUniversalPrice.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "base/runtime/SystemRandom.h"
#include "base/signals/Signal.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quarnis {

class DailyTaskGameBundle;

class DailyTaskDefinition : public EventDefinition, public IDailyTask {
public:
    platform::localisation::LocalizedString descriptionLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> descriptionLocalized;
    std::shared_ptr<engine::Sprite> bigImageDefault;
    std::shared_ptr<GameFactorySpriteReference> bigImage;
    std::vector<std::shared_ptr<IUniversalPrice>> startPricing;
    RemoteConfigValueUpdater remoteStartPricingDefinition;
    std::vector<FlowDefinitionPreset> flowPool;
    std::shared_ptr<DailyTaskRewardDefinition> rewardDefinition;
    int skillSelectCount = 0;
    std::vector<SkillDropTableSelectionItem> skillSelectionPack;

    // None when no preset fits the highest reached world of the current difficulty (or there is none).
    std::shared_ptr<IGameBundle> GenerateGameBundle() override;
    // The same on the given generator (the bag's own when null).
    std::shared_ptr<DailyTaskGameBundle> GenerateGameBundle(std::unique_ptr<base::runtime::SystemRandom> random);
    // One more start, then the state is updated.
    void OnRunStarted() override;
    // The saved count of this period; 0 before the save is loaded.
    int CurrentStartCount() const override;
    // Ignored before the save is loaded.
    void SetCurrentStartCount(int value);
    // What the events save holds of this task: its start count.
    DailyTaskSaveData CurrentSaveData() const { return DailyTaskSaveData{CurrentStartCount()}; }
    // None for an empty list; past its end the last price; a negative index is std::out_of_range.
    std::shared_ptr<IUniversalPrice> GetStartPrice(int index) const override;
    // A negative count in the save reads as the first start.
    std::shared_ptr<IUniversalPrice> CurrentStartPrice() const {
        return GetStartPrice(std::max(0, CurrentStartCount()));
    }
    int TotalAvailableStarts() const { return static_cast<int>(startPricing.size()); }
    bool Completed() const { return CurrentStartCount() >= TotalAvailableStarts(); }
    int SkillSelectCount() const { return skillSelectCount; }
    // The skin's description (or image) when the reference has one for the current skin, else the default.
    platform::localisation::LocalizedString DescriptionLocalized() const;
    std::shared_ptr<engine::Sprite> BigImage() const;
    DailyTaskState CurrentState() const { return _currentState; }
    base::signals::Signal<>& StateChanged() { return _stateChanged; }
    // Locked when it is not the current task of the events save, else Completed when its starts are
    // used up, else Ready; then StateChanged.
    void UpdateState();
    // Start count 0, then the state is updated.
    void ClearData();
    // For each entry of the selection in order, its count of distinct available skills.
    std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const;
    // A successful, non-empty remote price list replaces startPricing.
    void OnRemoteUpdate() override;
    // False and none without a reward definition or a pair of that world.
    bool TryGetRewardForWorld(const GameWorld* world, std::shared_ptr<IRewardDefinition>& reward) const;

    template <class V>
    void Fields(V& v) {
        EventDefinition::Fields(v);
        v("descriptionLocalizedDefault", descriptionLocalizedDefault);
        v("descriptionLocalized", descriptionLocalized);
        v("bigImageDefault", bigImageDefault);
        v("bigImage", bigImage);
        v("startPricing", startPricing);
        v("remoteStartPricingDefinition", remoteStartPricingDefinition);
        v("flowPool", flowPool);
        v("rewardDefinition", rewardDefinition);
        v("skillSelectCount", skillSelectCount);
        v("skillSelectionPack", skillSelectionPack);
    }

private:
    DailyTaskState _currentState = DailyTaskState::Locked;
    base::signals::Signal<> _stateChanged;
    [[maybe_unused]] DailyTaskTemporaryData _currentTemporaryData;
};

} // namespace quarnis
