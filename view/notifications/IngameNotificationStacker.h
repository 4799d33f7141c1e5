#pragma once
// Closes the gaps between a manager's notification items: one step per update, each item slides up by
// at most the manager's Speed until it sits Spacing below the item above it (the first at 0); items
// never move down. It runs while any item is active and ends in the first update that finds none, or
// once its manager is gone. Re-armed with Reset for reuse.

#include "view/sequencer/ASequenceAction.h"

#include "engine/core/Ref.h"

#include <string_view>

namespace quarnis {

class InGameNotificationManager;

class IngameNotificationStacker : public ASequenceAction {
public:
    explicit IngameNotificationStacker(InGameNotificationManager& manager);

    // Waits out its delay, starts, then takes one step per update. Each step stands on its own, so
    // pausing, completing, killing and re-arming need nothing beyond the base's.
    void Update(float parentDeltaTime) override;
    std::string_view TypeName() const override { return "IngameNotificationStacker"; }

private:
    // One step of the slide; false when there is nothing left to stack.
    bool Step();

    engine::Ref<InGameNotificationManager> _manager;
};

} // namespace quarnis
