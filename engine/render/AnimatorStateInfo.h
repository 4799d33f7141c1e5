#pragma once
// Where a layer of an animator is: its state's hashes (Animator::StringToHash of "Layer.Machine.State"
// and of "State"), how far through it (1 per run of its length; it keeps counting past 1), its length
// in seconds and its speed.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;

    // Whether the state has this name or full path.
    bool IsName(std::string_view name) const;
};

} // namespace engine
