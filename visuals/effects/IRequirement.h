#pragma once
// An unlock requirement that can be copied.

#include "visuals/effects/IUnlockable.h"

#include <memory>

namespace quarnis {

class IRequirement : public IUnlockable {
public:
    virtual std::shared_ptr<IRequirement> GetCopy() const = 0;
};

} // namespace quarnis
