#pragma once
// A routine wait of a number of frames: `co_await WaitForFrames(n)` resumes n frames later.

#include "engine/routines/Waits.h"

namespace quarnis {

class WaitForFrames final : public engine::CustomWait {
public:
    // Throws std::out_of_range for fewer than 1 frame.
    explicit WaitForFrames(int frameCount);

    // Asked once per frame: counts down, and stops waiting once nothing is left.
    bool KeepWaiting() override;
    int RemainingFrames() const { return _remaining; }

private:
    int _remaining;
};

} // namespace quarnis
