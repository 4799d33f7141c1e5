/*
 * Spreads a particle burst over scaled time with a coroutine, and finds the longest start lifetime
 * in an effect. The public emit method checks its arguments and hands a Ref to the coroutine,
 * which keeps the emitted count and the progress in its own frame.
 */
#include "core/extensions/ParticleSystemExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis {
namespace {

engine::Routine EmitOverTime(engine::Ref<engine::ParticleSystem> system, int count, float duration) {
    int emitted = 0;
    float t = 0.0f;
    // Read again after each wait, because the system can be destroyed between frames.
    while (engine::ParticleSystem* alive = system.Get()) {
        if (t > 1.0f) {
            if (emitted < count) alive->Emit(count - emitted);
            co_return;
        }
        // With a count of 10, t = 0 gives 1 and t = 0.5 gives round(5.5) = 6; a frame emits only
        // the difference from the previous total.
        const int total = engine::Mathf::RoundToInt(engine::Mathf::Lerp(1.0f, static_cast<float>(count), t));
        if (total > emitted) alive->Emit(total - emitted);
        emitted = total;
        co_await engine::NextFrame{};
        // A duration of 0 is over after the first frame.
        t += duration > 0.0f ? engine::Time::DeltaTime() / duration : std::numeric_limits<float>::infinity();
    }
}

} // namespace

engine::Routine ParticleSystemExtensions::EmitParticlesOverTime(engine::ParticleSystem* system, int count,
                                                                float duration) {
    // Checked outside the coroutine so that the exception reaches the caller at the call, not once
    // the routine runs.
    if (system == nullptr) throw std::invalid_argument("EmitParticlesOverTime needs a particle system");
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("EmitParticlesOverTime needs a finite duration of 0 or more, not " +
                                    std::to_string(duration));
    return EmitOverTime(engine::Ref<engine::ParticleSystem>(system), count, duration);
}

float ParticleSystemExtensions::GetDuration(const engine::ParticleSystem* system) {
    if (system == nullptr) throw std::invalid_argument("GetDuration needs a particle system");
    float longest = 0.0f;
    // Only start lifetimes count; the time a system spends emitting is not added.
    for (const engine::ParticleSystem* s : system->GetComponentsInChildren<engine::ParticleSystem>(false))
        longest = std::max(longest, s->Main().startLifetime.ConstantMax());
    return longest;
}

} // namespace quarnis
