#pragma once
// Fires each time any of its triggers fires. Its own `Enabled` stays as it is: the parts carry the
// state.

#include "runs/records/ATrigger.h"

#include <memory>
#include <vector>

namespace quarnis {

class CompoundTrigger : public ATrigger {
public:
    CompoundTrigger() = default;
    // Parts may be shared: each forgets its link to this trigger.
    ~CompoundTrigger() override;

    std::vector<std::shared_ptr<ATrigger>> triggers;

    // Links every part to this trigger's `Triggered` once, then restarts the parts in order.
    void Restart() override;
    // Disables the parts in order; the links stay.
    void Disable() override;

    template <class V>
    void Fields(V& v) {
        ATrigger::Fields(v);
        v("triggers", triggers);
    }

private:
    base::signals::Signal<>::Callback Link();
};

} // namespace quarnis
