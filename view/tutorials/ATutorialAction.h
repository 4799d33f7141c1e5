#pragma once
// Work a tutorial step runs when it begins or ends.

namespace quarnis {

class ATutorialAction {
public:
    virtual ~ATutorialAction() = default;
    virtual void Execute() = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
