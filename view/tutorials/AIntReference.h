#pragma once
// A whole number read when a tutorial condition is asked.

namespace quarnis {

class AIntReference {
public:
    virtual ~AIntReference() = default;
    virtual int GetValue() = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
