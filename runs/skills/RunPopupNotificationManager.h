#pragma once
// The run's queue of text pop-ups. Until the run's HUD shows them, it keeps every notification it was
// given, in order, for the screens and tests that ask.

#include "runs/skills/SimpleInGameNotification.h"

#include "core/services/AService.h"

#include <vector>

namespace quarnis {

class RunPopupNotificationManager : public AService<RunPopupNotificationManager> {
public:
    void ShowNotification(SimpleInGameNotification notification) { _shown.push_back(std::move(notification)); }
    const std::vector<SimpleInGameNotification>& Shown() const { return _shown; }

    template <class V>
    void Fields(V&) {}

private:
    std::vector<SimpleInGameNotification> _shown;
};

} // namespace quarnis
