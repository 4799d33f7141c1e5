#pragma once
// The popup task of the chapter packs: opens one available pack, drawn with equal weights, once the
// deaths since the last such popup reach the remote threshold or the cool-down timer has run out. The
// first pass without a timer starts the cool-down. Nothing opens while no pack is available or either
// remote setting is unset.

#include "view/game/AWindowPopupTask.h"

#include "base/runtime/SystemRandom.h"

#include <cstdint>
#include <memory>

namespace quarnis {

class ChapterPackPopup : public AWindowPopupTask {
public:
    static constexpr const char* TimerId = "ChapterPackPopupCooldown";

    using AWindowPopupTask::AWindowPopupTask;

    bool TryOpenWindow() override;
    // Makes the draw repeatable.
    void SeedDraws(std::int32_t seed) { _random = std::make_unique<base::runtime::SystemRandom>(seed); }

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }

private:
    std::unique_ptr<base::runtime::SystemRandom> _random;
};

} // namespace quarnis
