#pragma once
// What a daily task's display needs of the view that shows a start's price (none shows no price). The
// shop's universal price display serves it.

#include "services/records/IUniversalPrice.h"

#include <memory>

namespace quarnis {

class IStartPriceDisplay {
public:
    virtual ~IStartPriceDisplay() = default;
    virtual void SetPrice(std::shared_ptr<IUniversalPrice> price) = 0;
};

} // namespace quarnis
