#pragma once
// Closes the gaps between a manager's notification items: one step per update, each item slides up by
// at most the manager's Speed until it sits Spacing below the item above it (the first at 0); items
// never move down. It runs while any item is active and ends in the first update that finds none, or
// once its manager is gone. Re-armed with Reset for reuse.

#include "view/sequencer/ARoutineSequenceAction.h"

#include "engine/core/Ref.h"

#include <string_view>

namespace quarnis {

class InGameNotificationManager;

class IngameNotificationStacker : public ARoutineSequenceAction {
public:
    explicit IngameNotificationStacker(InGameNotificationManager& manager);

    std::string_view TypeName() const override { return "IngameNotificationStacker"; }

protected:
    // One step of the slide per update until nothing is left to stack.
    engine::Routine RoutineMethod() override;

private:
    // One step of the slide; false when there is nothing left to stack.
    bool Step();

    engine::Ref<InGameNotificationManager> _manager;
};

} // namespace quarnis
