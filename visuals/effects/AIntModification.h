#pragma once
// A change of an integer stat by one operation.

#include <memory>

namespace quarnis {

class AIntModification {
public:
    virtual ~AIntModification() = default;
    virtual int ApplyToValue(int toValue) const = 0;
    // What applying the change to the base value adds to it.
    virtual int GetValueDiff(int baseValue) const = 0;
    virtual std::shared_ptr<AIntModification> GetCopy() const = 0;

    template <class V>
    void JsonMembers(V&) {}

protected:
    AIntModification() = default;
    AIntModification(const AIntModification&) = default;
    AIntModification& operator=(const AIntModification&) = default;
};

} // namespace quarnis
