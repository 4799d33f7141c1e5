#pragma once
// Closes the gaps between a column's notification items: one step per update, each item slides up by
// at most the column's speed until it sits the column's spacing below the item above it (the first at
// 0); items never move down, and one above its place drops to it at once. It runs while any item is on
// screen and ends in the first update that finds none, or once its column is gone. Re-armed with Reset
// for reuse. One stacker serves the toast column and the run's pop-up columns.

#include "view/notifications/INotificationColumn.h"
#include "view/sequencer/ARoutineSequenceAction.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace quarnis {

class InGameNotificationStacker : public ARoutineSequenceAction {
public:
    // The column is the component that owns it; the stacker stops once that component is destroyed.
    InGameNotificationStacker(engine::Component& owner, const INotificationColumn& column);

    std::string_view TypeName() const override { return "InGameNotificationStacker"; }

protected:
    // One step of the slide per update until nothing is left to stack.
    engine::Routine RoutineMethod() override;

private:
    // One step of the slide; false when there is nothing left to stack.
    bool Step();

    engine::Ref<engine::Component> _owner;
    const INotificationColumn* _column;
};

} // namespace quarnis
