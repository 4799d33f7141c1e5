/*
 * Reads both chest sprites from the visual definition and holds back the remote step until the
 * fetch has finished.
 */
#include "meta/chests/AChest.h"

#include "persistence/remote/RemoteConfigFetcher.h"

#include "core/services/CallbackPromise.h"

namespace quarnis {

std::shared_ptr<engine::Sprite> AChest::ChestSpriteClosed() const {
    return VisualDefinition ? VisualDefinition->SpriteClosed() : nullptr;
}

std::shared_ptr<engine::Sprite> AChest::ChestSpriteOpened() const {
    return VisualDefinition ? VisualDefinition->SpriteOpened() : nullptr;
}

void AChest::OnRemoteUpdate() {
    // RemoteUpdate is virtual, so binding the base method still runs a derived chest's override.
    RemoteConfigFetcher::DoWhenFetchFinished(CallbackPromise::Action::Bind(this, &AChest::RemoteUpdate));
}

} // namespace quarnis
