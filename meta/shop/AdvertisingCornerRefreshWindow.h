#pragma once
// The advertising corner's refresh window: a watched video spends one video refresh, rolls the
// corner's deals again and closes the window.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

namespace quarnis {

class VideoButton;

class AdvertisingCornerRefreshWindow : public WindowControllerExtended {
public:
    engine::Ref<VideoButton> adButton;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("adButton", adButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshByAd();

    bool _hooked = false;
};

} // namespace quarnis
