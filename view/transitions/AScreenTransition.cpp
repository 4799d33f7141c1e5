#include "view/transitions/AScreenTransition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

#include <algorithm>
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
    // A progress past the end (from data) ends at once, as the loop's own end test would.
    bool reachedEnd = progress > 1.0f;
    while (!reachedEnd) {
        progress = duration > 0.0f ? std::min(progress + DeltaTime() / duration, 1.0f) : 1.0f;
        apply(platform::tween::Evaluate(ease, progress, 1.0f));
        reachedEnd = progress >= 1.0f;
        co_await engine::NextFrame{};
    }
}

} // namespace quarnis
