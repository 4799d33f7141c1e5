#pragma once
// The revive window: when the character dies with a revive left, it offers a rewarded video, a gem
// price or a pre-bought revive under a countdown on real time that declines when it runs out, and
// answers a ReviveWindowResult. Whether the video is offered follows the remote revive values, the
// world and the player's video allowance. Every handler an opening attaches is detached when the window
// closes, and each opening answers once, so a window reused for the next death never revives twice.

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/ui/ReviveVideoOffer.h"

#include "runs/levels/CountdownController.h"

#include "combat/units/ReviveOfferContext.h"

#include "services/ads/VideoButton.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>

namespace quarnis {

class ReviveWindowController : public WindowControllerExtended {
public:
    // Designer settings; each may be missing, and a step that uses a missing one is skipped.
    engine::Ref<PurchaseWithIngameCurrencyButton> _diamondsButton;
    engine::Ref<VideoButton> _videoButton;
    engine::Ref<engine::Button> _prePurchasedFreeButton;
    engine::Ref<engine::Text> _prePurchasedRemainingText;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<CountdownController> _countdown;
    int _countdownSeconds = 10;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    // Whether this opening offers the video, and whether watching it spends an allowance.
    const ReviveVideoOffer::Decision& VideoDecision() const { return _decision; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("_diamondsButton", _diamondsButton);
        v("_videoButton", _videoButton);
        v("_prePurchasedFreeButton", _prePurchasedFreeButton);
        v("_prePurchasedRemainingText", _prePurchasedRemainingText);
        v("_closeButton", _closeButton);
        v("_countdown", _countdown);
        v("_countdownSeconds", _countdownSeconds);
    }

protected:
    void OnWindowOpened() override;
    void OnWindowClosed(bool onPreload) override;
    void OnDestroy() override;

    void OnVideoButtonClicked();
    void OnVideoWatched();
    void OnPurchaseClicked();
    void OnPurchased();
    void OnPrePurchasedFreeClicked();
    void OnCloseButtonClicked();
    void OnCountdownExpired();

private:
    void StopCountdown();
    // The one answer of an opening; later clicks of the same opening change nothing.
    bool Answer(bool revived);
    void Attach();
    void Detach();

    std::optional<ReviveOfferContext> _context;
    std::shared_ptr<ReviveVideoOffer> _offer;
    ReviveVideoOffer::Decision _decision;
    bool _answered = false;
    bool _attached = false;
    bool _closeWhenOpened = false;
    bool _musicDipped = false;
};

} // namespace quarnis
