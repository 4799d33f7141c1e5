#pragma once
// The avatar config of a trap: its animation's active and passive events switch the trap's look.

#include "combat/units/AvatarConfig.h"

#include "base/signals/Signal.h"

namespace quarnis {

class TrapConfig : public AvatarConfig {
public:
    base::signals::Signal<bool>& SetAsActive() { return _setAsActive; }

    // Animation event handlers.
    void SetAsActiveByAnim() { _setAsActive.Dispatch(true); }
    void SetAsPassiveByAnim() { _setAsActive.Dispatch(false); }

    template <class V>
    void Fields(V& v) {
        AvatarConfig::Fields(v);
    }

private:
    base::signals::Signal<bool> _setAsActive;
};

} // namespace quarnis
