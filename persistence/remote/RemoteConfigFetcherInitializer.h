#pragma once
// Runs the start-up fetch: with a maximum cache age of zero on the first open of this version (so the
// new version's values are fetched), else with the SDK's default; then waits until it has finished.

#include "persistence/remote/AAppServicesComponent.h"

namespace quarnis {

class RemoteConfigFetcherInitializer : public AAppServicesComponent {
public:
    engine::Routine Initialize() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
