#include "persistence/audio/PlaySoundOnCollision.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlaySoundOnCollision, "Quarnis.PlaySoundOnCollision", "Quarnis", engine::ScriptBehaviour);

void PlaySoundOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!Filter(collision)) return;
    // A collision without contacts has no point to play at: it plays at the origin.
    const engine::Vector3 point = collision.contacts.empty() ? engine::Vector3() : collision.contacts.front().point;
    engine::SoundMiddleware::PlaySound3DAtVectorAndForget(GroupName, point);
    TriggerEvent();
}

} // namespace quarnis
