/*
 * Bridges the callback-driven fetch into the loader's sequence of routines: it starts the fetch
 * and yields frame by frame until the state is final.
 */
#include "persistence/remote/RemoteConfigFetcherInitializer.h"

#include "persistence/remote/RemoteConfigFetcher.h"

#include "core/services/AGame.h"

#include "base/runtime/TimeSpan.h"
#include "engine/assets/DescribedTypeOf.h"

#include <optional>

namespace quarnis {

ENGINE_REGISTER_TYPE(RemoteConfigFetcherInitializer, "Vanto.RemoteData.RemoteConfigFetcherInitializer", "Vanto",
                     AAppServicesComponent);

engine::Routine RemoteConfigFetcherInitializer::Initialize() {
    AGame* game = AGame::Instance();
    // Without a game instance this counts as not the first open.
    const bool firstOpen = game != nullptr && game->IsFirstOpenInCurrentVersion();
    std::optional<base::runtime::TimeSpan> maxAge;
    if (firstOpen) maxAge = base::runtime::TimeSpan::Zero;
    // Fetch leaves the state at Fetching or already final, so a result from an earlier fetch
    // cannot end the wait below; Failed ends it as well as Successful.
    RemoteConfigFetcher::Fetch(maxAge);
    while (!RemoteConfigFetcher::IsFetchFinished()) co_await engine::NextFrame{};
}

} // namespace quarnis
