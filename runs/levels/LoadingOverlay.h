#pragma once
// The overlay shown while a room loads; here only showing it at once. Its fades come with the rooms.

#include "view/hub/ALevelLoadingOverlay.h"

namespace quarnis {

class LoadingOverlay : public ALevelLoadingOverlay {
public:
    // Shows the overlay fully opaque at once: its object active, its canvas group (when it has one)
    // at alpha 1 and blocking input.
    void ShowInstantly() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
