#pragma once
// The parameter of the game event that closes the nearest window above its sender.

#include "view/behaviours/ObjectValue.h"

#include <utility>

namespace quarnis {

class CloseWindowEvent {
public:
    static constexpr const char* EventName = "__WndClose__";

    explicit CloseWindowEvent(bool immediately) : _immediately(immediately) {}
    CloseWindowEvent(bool immediately, ObjectValue result) : _immediately(immediately), _result(std::move(result)) {}

    bool Immediately() const { return _immediately; }
    const ObjectValue& Result() const { return _result; }

private:
    bool _immediately = false;
    ObjectValue _result;
};

} // namespace quarnis
