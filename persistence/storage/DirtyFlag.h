#pragma once
// How soon a change of a save object must reach the disk; a higher value is more urgent and wins.

namespace quarnis {

enum class DirtyFlag {
    NoChange = 0,
    Manual = 1, // written only when someone saves, or by a later, higher flag
    OnApplicationPause = 2,
    WithinOneSecond = 3,
    OnEndOfFrame = 4,
    Immediate = 5, // written at once
};

} // namespace quarnis
