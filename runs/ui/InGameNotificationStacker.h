#pragma once
// Closes the gaps of an in-run pop-up column: once per sequencer update each pop-up, oldest first,
// moves up by at most the manager's Speed until it sits Spacing below the one above it (the first at
// 0); one above its place drops to it at once. It ends in the first update with no pop-up on screen.

#include "view/sequencer/ARoutineSequenceAction.h"

#include "engine/core/Ref.h"

#include <string_view>

namespace quarnis::Entities::InGameNotifications {

class AInGameNotificationManager;

class InGameNotificationStacker : public ARoutineSequenceAction {
public:
    explicit InGameNotificationStacker(AInGameNotificationManager& manager);

    std::string_view TypeName() const override { return "InGameNotificationStacker"; }

protected:
    engine::Routine RoutineMethod() override;

private:
    // False when nothing is left to stack.
    bool Step();

    engine::Ref<AInGameNotificationManager> _manager;
};

} // namespace quarnis::Entities::InGameNotifications
