#pragma once
// A designer condition: answers one question when asked, keeps no state and raises no events.

namespace quarnis {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Evaluate() = 0;

    template <class V>
    void Fields(V&) {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
