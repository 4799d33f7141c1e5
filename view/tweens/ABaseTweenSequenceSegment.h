#pragma once
// The base of the segments that add one built tween or sequence: how it joins the sequence (at the
// end, at the start moving the rest later, at a time, or together with what was added last).

#include "base/runtime/EnumReflection.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "view/tweens/IBaseTweenSequenceSegment.h"

#include <string>

namespace quarnis {

class ABaseTweenSequenceSegment : public virtual IBaseTweenSequenceSegment {
public:
    enum class AdditionOperation {
        Append = 0,
        Prepend = 1,
        Insert = 2,
        Join = 3,
    };
    PLATFORM_REFLECT_NESTED_ENUM(AdditionOperation, Append, Prepend, Insert, Join);

    AdditionOperation Operation() const { return _Operation; }
    void SetOperation(AdditionOperation operation) { _Operation = operation; }
    float InsertionPosition() const { return _InsertionPosition; }
    void SetInsertionPosition(float seconds) { _InsertionPosition = seconds; }

    // The operation's name, for Insert with its position: "Insert (0.5s)".
    virtual std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("_Operation", _Operation);
        v("_InsertionPosition", _InsertionPosition);
    }

protected:
    ABaseTweenSequenceSegment() = default;

    // Adds a built tween by the operation; an empty tween adds nothing. An operation outside the list
    // is an out-of-range error, and the tween is killed first, so nothing is left playing alone.
    void AddToSequence(platform::tween::Sequence& sequence, platform::tween::Tween tween) const;

private:
    AdditionOperation _Operation = AdditionOperation::Append;
    float _InsertionPosition = 0.0f;
};

} // namespace quarnis
