#pragma once
// Anything that answers true or false for a set of parameters.

#include "core/variables/LogicParams.h"

namespace quarnis {

class ILogicState {
public:
    virtual ~ILogicState() = default;
    virtual bool GetState(const LogicParams& logicParams) const = 0;
};

} // namespace quarnis
