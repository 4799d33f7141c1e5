/*
 * Makes three methods callable from the animation's key frames; one plays a sound here, while the
 * other two only dispatch signals to their listeners.
 */
#include "meta/chests/ChestAnimationEvents.h"

#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/render/AnimationEventHandlers.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestAnimationEvents, "Quarnis.ChestAnimationEvents", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(ChestAnimationEvents, RewardPopup);
ENGINE_REGISTER_ANIMATION_EVENT(ChestAnimationEvents, RewardVisible);
ENGINE_REGISTER_ANIMATION_EVENT(ChestAnimationEvents, RewardOpened);

// Without a sound model the key frame passes silently, and no signal is sent either way.
void ChestAnimationEvents::RewardPopup() {
    if (const SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->SummaryPop);
}

} // namespace quarnis
