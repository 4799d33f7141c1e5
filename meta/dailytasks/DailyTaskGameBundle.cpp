/*
 * Answers a run's questions about its id and skills by passing them to the daily task it was built
 * from, with empty or zero answers when there is no task.
 */
#include "meta/dailytasks/DailyTaskGameBundle.h"

#include "meta/dailytasks/DailyTaskDefinition.h"

#include <utility>

namespace quarnis {

DailyTaskGameBundle::DailyTaskGameBundle(std::shared_ptr<DailyTaskDefinition> definition,
                                         std::shared_ptr<AGameWorldSkin> worldSkin,
                                         std::shared_ptr<EventLevelFlowInstance> levelFlow)
    : _definition(std::move(definition)), _worldSkin(std::move(worldSkin)), _levelFlow(std::move(levelFlow)) {}

// A reference is returned, so the fallback must outlive the call; one static string serves all
// bundles.
const std::string& DailyTaskGameBundle::UniqueID() const {
    static const std::string none;
    return _definition ? _definition->UniqueID() : none;
}

std::vector<std::shared_ptr<SkillDefinition>> DailyTaskGameBundle::GetRandomSkills() const {
    return _definition ? _definition->GetRandomSkills() : std::vector<std::shared_ptr<SkillDefinition>>{};
}

int DailyTaskGameBundle::SkillSelectCount() const { return _definition ? _definition->skillSelectCount : 0; }

std::shared_ptr<IDailyTask> DailyTaskGameBundle::Definition() const { return _definition; }

} // namespace quarnis
