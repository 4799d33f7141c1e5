#pragma once
// The marker every segment of a tween sequence list shares, whether it carries its own target or takes
// one from its caller. Segments are designer records held by reference, so one list may mix kinds.

namespace quarnis {

class IBaseTweenSequenceSegment {
public:
    virtual ~IBaseTweenSequenceSegment() = default;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
