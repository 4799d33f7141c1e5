#pragma once
// A dynamic currency overlay whose added-chunks flag a test sets, as the overlay's own fly-ins would.

#include "economy/ui/DynamicCurrencyOverlay.h"

namespace quarnis::test {

class AnimatingCurrencyOverlay : public DynamicCurrencyOverlay {
public:
    void AnimateAdded(bool added) { SetAnimatingChunks(added, false); }
};

} // namespace quarnis::test
