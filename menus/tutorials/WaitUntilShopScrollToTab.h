#pragma once
// Waits until the shop view has scrolled to a tab: registering starts the animated scroll, whose end
// calls back. Where no scroll can run (no UI hub, no shop view, no scroller) it calls back at once, so
// that the step does not wait for good. Cancelling stops the running scroll.

#include "view/hub/ShopTab.h"
#include "view/tutorials/ATutorialWaitUntil.h"

#include <string>

namespace quarnis {

class WaitUntilShopScrollToTab : public ATutorialWaitUntil {
public:
    ShopTab tab = ShopTab::Unknown;

    void RegisterCallback(const Callback& callback) override;
    void Cancel() override;
    // "Wait until scroll shop to tab '<tab>'".
    std::string ToString() const override;

    template <class V>
    void Fields(V& v) {
        v("tab", tab);
    }

protected:
    void StopListening() override { ++_registration; }

private:
    // Counts the registrations, so that the end of a cancelled or earlier scroll calls nobody.
    int _registration = 0;
};

} // namespace quarnis
