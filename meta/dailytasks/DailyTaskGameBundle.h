#pragma once
// What a daily task's run is played on: the task itself, the drawn preset's world skin and an event
// flow around the preset's flow. Its id is the task's.

#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/LevelFlowInstance.h"

#include "persistence/worldskins/AGameWorldSkin.h"
#include "persistence/worldskins/IGameBundle.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class DailyTaskDefinition;

class DailyTaskGameBundle : public IGameBundle, public IDailyTaskBundle {
public:
    DailyTaskGameBundle(std::shared_ptr<DailyTaskDefinition> definition, std::shared_ptr<AGameWorldSkin> worldSkin,
                        std::shared_ptr<EventLevelFlowInstance> levelFlow);

    const std::string& UniqueID() const override;
    std::shared_ptr<AGameWorldSkin> WorldSkin() const override { return _worldSkin; }
    const EventLevelFlowInstance* LevelFlow() const override { return _levelFlow.get(); }
    const std::shared_ptr<EventLevelFlowInstance>& GetLevelFlow() const { return _levelFlow; }

    std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const override;
    int SkillSelectCount() const override;
    std::shared_ptr<IDailyTask> Definition() const override;
    const std::shared_ptr<DailyTaskDefinition>& GetDefinition() const { return _definition; }

private:
    std::shared_ptr<DailyTaskDefinition> _definition;
    std::shared_ptr<AGameWorldSkin> _worldSkin;
    std::shared_ptr<EventLevelFlowInstance> _levelFlow;
};

} // namespace quarnis
