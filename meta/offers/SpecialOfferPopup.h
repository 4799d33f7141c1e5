#pragma once
// The play screen's popup of the special-offer ladder: starts an offer or shows the running one again,
// and is done once that window starts closing.

#include "view/game/AWindowPopupTask.h"

namespace quarnis {

class SpecialOfferPopup : public AWindowPopupTask {
public:
    using AWindowPopupTask::AWindowPopupTask;

    // False when no window opened.
    bool TryOpenWindow() override;

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }
};

} // namespace quarnis
