#pragma once
// What a daily task's display needs of the button that pays a start: it is given the price, and it
// reports a successful payment (a currency paid or a video watched). The shop's universal price button
// serves it.

#include "services/records/IUniversalPrice.h"

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class IStartPriceButton {
public:
    virtual ~IStartPriceButton() = default;
    virtual void SetPrice(std::shared_ptr<IUniversalPrice> price) = 0;
    virtual base::signals::Signal<>& PaymentSuccessful() = 0;
};

} // namespace quarnis
