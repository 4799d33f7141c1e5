#pragma once
// The base of most of the game's windows: while opened and focused it shows its currencies in the
// overlay, and it plays a sound group when it starts opening and when it starts closing.

#include "view/windows/BaseWindowController.h"

#include "view/hub/ACurrencyOverlay.h"

#include <string>

namespace quarnis {

class WindowControllerExtended : public BaseWindowController {
public:
    // Designer settings; an empty sound name plays nothing.
    ACurrencyOverlay::Currencies CurrenciesInOverlay;
    std::string OpeningSound;
    std::string ClosingSound;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("CurrenciesInOverlay", CurrenciesInOverlay);
        v("OpeningSound", OpeningSound);
        v("ClosingSound", ClosingSound);
    }

protected:
    void OnWindowStateChange() override;
    void OnWindowOpening() override;
    void OnWindowClosing() override;
};

} // namespace quarnis
