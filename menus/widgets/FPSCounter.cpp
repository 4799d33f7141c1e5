/*
 * Each update turns the frame's unscaled duration into a whole rate, stores it in a ring buffer
 * and recomputes average, lowest and highest over the whole buffer. The getters return the figures
 * of the last counted frame.
 */
#include "menus/widgets/FPSCounter.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace quarnis {

ENGINE_REGISTER_TYPE(FPSCounter, "Quarnis.FPSCounter", "Quarnis", engine::ScriptBehaviour);

namespace {
// The rate of one frame: a frame of no (or negative) time, or one too short to count in an int, is 0.
int FramesPerSecond(float seconds) {
    // Written as a negated comparison so that NaN also gives 0.
    if (!(seconds > 0.0f)) return 0;
    const float rate = 1.0f / seconds;
    // The bound is tested before the cast, since casting a float too large for int is undefined.
    // The fraction is dropped: 0.016 s gives 62.5, stored as 62.
    return rate < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(rate) : 0;
}
} // namespace

void FPSCounter::Update() { CountFrame(engine::Time::UnscaledDeltaTime()); }

void FPSCounter::CountFrame(float unscaledDeltaTime) {
    if (frameRange < 1) frameRange = 1;
    // A changed frameRange discards the history; slots not yet filled count as 0 in all three
    // figures.
    if (fpsBuffer.size() != static_cast<std::size_t>(frameRange)) {
        fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
        fpsBufferIndex = 0;
    }
    fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] = FramesPerSecond(unscaledDeltaTime);
    fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;
    const long long sum = std::accumulate(fpsBuffer.begin(), fpsBuffer.end(), 0LL);
    _averageFPS = static_cast<int>(sum / frameRange);
    const auto [lowest, highest] = std::minmax_element(fpsBuffer.begin(), fpsBuffer.end());
    _lowestFPS = *lowest;
    _highestFPS = *highest;
}

void FPSCounter::OnPointerEnter(engine::PointerEventData&) {
    GetTransform()->SetPosition({engine::Random::Range(-5.55f, 4.45f), engine::Random::Range(-2.36f, 3.12f), 0.0f});
}

} // namespace quarnis
