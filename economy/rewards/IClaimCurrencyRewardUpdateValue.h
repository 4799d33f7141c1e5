#pragma once
// A currency claimer that raises the display handle of each silent claim it makes.

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class IClaimCurrencyRewardUpdateValue {
public:
    using SilentClaimEvent = base::signals::Signal<std::shared_ptr<IUpdateCurrencyDisplayValue>>;

    virtual ~IClaimCurrencyRewardUpdateValue() = default;
    virtual SilentClaimEvent& OnSilentClaimEvent() = 0;
};

} // namespace quarnis
