#pragma once
// What the revive window answers: whether the character comes back.

namespace quarnis {

class ReviveWindowResult {
public:
    ReviveWindowResult() = default;
    explicit ReviveWindowResult(bool revived) : Revived(revived) {}

    bool Revived = false;
};

} // namespace quarnis
