/*
 * Swaps the sound groups under the middleware when it announces that its groups are about to be
 * initialised. Awake only subscribes; the callback does the work, first removing old copies and
 * then instantiating the templates of whichever skin is current at that moment.
 */
#include "persistence/skins/GameFactoryAudioManager.h"

#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactoryAudioGroupHandler.h"
#include "persistence/skins/GameFactorySkin.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"

#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryAudioManager, "Vanto.GameFactory.GameFactoryAudioManager", "Vanto",
                     engine::ScriptBehaviour);

void GameFactoryAudioManager::Awake() {
    engine::SoundMiddleware::BeforeGroupsInitialised().AddListener(
        base::runtime::Delegate<void(engine::SoundMiddleware*)>::Bind(
            this, &GameFactoryAudioManager::OnBeforeGroupsInitialised));
}

void GameFactoryAudioManager::OnBeforeGroupsInitialised(engine::SoundMiddleware* middleware) {
    if (!engine::IsAlive(middleware)) return;
    engine::Transform* parent = middleware->GetTransform();
    // Collected first and destroyed in a second loop, because removing children while walking by
    // index would shift the rest: with two stale children, destroying index 0 moves the second to
    // 0, and the step to index 1 would miss it.
    std::vector<engine::SceneObject*> stale;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
        if (child->GetComponent<GameFactoryAudioGroupHandler>()) stale.push_back(child);
    }
    for (engine::SceneObject* child : stale) engine::Object::DestroyImmediate(child);

    std::shared_ptr<GameFactorySkin> skin = GameFactory::CurrentSkin();
    // The old copies are already gone here, so a missing skin does not keep the previous skin's
    // groups.
    if (!skin) return;
    const auto& groups = skin->AudioGroups().ValuesDictionary();
    for (const auto& reference : skin->AudioGroups().GetAllReferences()) {
        engine::Ref<GameFactoryAudioGroupHandler> handler;
        // A reference without a value, or with an empty handler, is skipped and the loop goes on
        // with the next.
        if (!groups.TryGetValue(reference, handler) || !handler) continue;
        GameFactoryAudioGroupHandler* copy = engine::Instantiate(handler.Get(), parent);
        if (copy) copy->GetSceneObject()->SetName(copy->audioGroupName);
    }
}

} // namespace quarnis
