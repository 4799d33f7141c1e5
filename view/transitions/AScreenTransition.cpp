#include "view/transitions/AScreenTransition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AScreenTransition, "Vanto.Screens.Transitions.AScreenTransition", "Vanto", engine::Asset);

float AScreenTransition::DeltaTime() const {
    return UseUnscaledDeltaTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

AScreenChangeController* AScreenTransition::GetCustomController(ScreenManager& screenManager) {
    (void)screenManager;
    return nullptr;
}

engine::Routine AScreenTransition::TimedLoop(float& progress, float duration, platform::tween::Ease ease,
                                             ApplyEased apply) const {
    // The loop ends only once the progress has passed 1, so a step that lands exactly on 1 still gets
    // its frame; the ease is handed the progress clamped to 1, never a value past the end (a duration
    // of 0 would give it infinity). A progress past the end from data ends at once.
    while (!(progress > 1.0f)) {
        progress = duration > 0.0f ? progress + DeltaTime() / duration : std::numeric_limits<float>::infinity();
        apply(platform::tween::Evaluate(ease, std::min(progress, 1.0f), 1.0f));
        co_await engine::NextFrame{};
    }
}

} // namespace quarnis
