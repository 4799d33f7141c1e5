#pragma once
// The banner unit over the mediation SDK. The SDK may put a freshly loaded banner on screen by itself,
// so the unit hides it on the loaded event, again a few frames later, and on every screen-presented
// event, whenever the game has not asked to show it.

#include "services/ads/IBannerAds.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <string>

namespace quarnis {

class MediationBannerAds : public engine::ScriptBehaviour, public IBannerAds {
public:
    static constexpr int FIRST_LOAD_HIDE_DELAY_FRAMES = 5;
    static constexpr float HideUpdateInterval = 2.5f;

    void Initialize(const std::string& appID);
    // False, doing nothing, while a load is under way or when this position and size is loaded.
    bool Load(BannerPosition position, BannerSize size);
    bool ShowIfReady(BannerPosition position, BannerSize size) override;
    void Hide(BannerPosition position) override;
    void Preload(BannerPosition position, BannerSize size) override;
    void DestroyBanner() override;
    bool IsShown() const override { return _isShown; }
    bool IsLoaded(BannerPosition position, BannerSize size) const override;

    // Throw std::out_of_range naming the argument for values outside the enums.
    static platform::sdk::ads::MediationBannerSize ToPlatformSize(BannerSize bannerSize);
    static platform::sdk::ads::MediationBannerPosition ToPlatformPosition(BannerPosition bannerPosition);

    template <class V>
    void Fields(V&) {}

protected:
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnLoaded();
    void OnLoadFailed(platform::sdk::ads::MediationError error);
    void OnScreenPresented();
    void HandleLoaded();
    engine::Routine HideAgainLater();

    platform::sdk::ads::MediationBannerSize _currentSize = platform::sdk::ads::MediationBannerSize::Banner;
    platform::sdk::ads::MediationBannerPosition _currentPosition = platform::sdk::ads::MediationBannerPosition::Bottom;
    BannerSize _currentInternalSize = BannerSize::Undefined;
    BannerPosition _currentInternalPosition = BannerPosition::None;
    bool _isLoaded = false;
    bool _isShown = false;
    bool _isLoading = false;
    bool _subscribed = false;
};

} // namespace quarnis
