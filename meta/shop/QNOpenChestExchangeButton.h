#pragma once
// The shop tile of a chest: as any in-game-currency tile it opens the confirm window, and its info
// button opens the chest's content window on the offer's reward definition.

#include "meta/offers/QNOpenVCOfferExchangeButton.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class QNOpenChestExchangeButton : public QNOpenVCOfferExchangeButton {
public:
    std::shared_ptr<WindowDefinition> InfoWindowDefinition;
    engine::Ref<engine::Button> infoButton;

    void DisplayInfo();

    template <class V>
    void Fields(V& v) {
        QNOpenVCOfferExchangeButton::Fields(v);
        v("InfoWindowDefinition", InfoWindowDefinition);
        v("infoButton", infoButton);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    base::runtime::Delegate<void()> InfoListener() {
        return base::runtime::Delegate<void()>::Bind(this, &QNOpenChestExchangeButton::DisplayInfo);
    }
};

} // namespace quarnis
