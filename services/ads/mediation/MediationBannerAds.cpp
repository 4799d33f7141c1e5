/*
 * Drives one SDK banner from two sides. The game's calls record what is wanted in _isShown and
 * send load, display and hide requests; the SDK's events, moved to the main thread, update
 * _isLoaded and _isLoading. Each event handler that could leave a banner on screen checks _isShown
 * first, so the wish must be recorded before a request is sent. Initialize has to run before
 * loads, since it adds the listeners that end the loading state.
 */
#include "services/ads/mediation/MediationBannerAds.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"
#include "platform/sdk/ads/Mediation.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationBannerAds, "Vanto.Ads.MediationBannerAds", "Vanto", engine::ScriptBehaviour);

using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationBannerPosition;
using platform::sdk::ads::MediationBannerSize;
using platform::sdk::ads::MediationError;

// Both paths bind the same object and methods, because a removal has to name the callback that was
// added.
void MediationBannerAds::Subscribe(bool subscribe) {
    auto& events = Mediation::Banner();
    const auto loaded = base::signals::Signal<>::Callback::Bind(this, &MediationBannerAds::OnLoaded);
    const auto failed = base::signals::Signal<MediationError>::Callback::Bind(this, &MediationBannerAds::OnLoadFailed);
    const auto presented = base::signals::Signal<>::Callback::Bind(this, &MediationBannerAds::OnScreenPresented);
    if (subscribe) {
        events.Loaded.AddListener(loaded);
        events.LoadFailed.AddListener(failed);
        events.ScreenPresented.AddListener(presented);
    } else {
        events.Loaded.RemoveListener(loaded);
        events.LoadFailed.RemoveListener(failed);
        events.ScreenPresented.RemoveListener(presented);
    }
    _subscribed = subscribe;
}

void MediationBannerAds::Initialize(const std::string& appID) {
    // A repeated Initialize must not add the listeners twice, or each event would be handled
    // twice.
    if (!_subscribed) Subscribe(true);
    Mediation::Init(appID, {platform::sdk::ads::AdUnit::Banner});
}

void MediationBannerAds::OnLoaded() {
    OnMainThread(this, [](MediationBannerAds& unit) { unit.HandleLoaded(); });
}

void MediationBannerAds::HandleLoaded() {
    _isLoaded = true;
    _isLoading = false;
    if (!_isShown) Mediation::HideBanner();
    // The routine needs an active object to run on; on an inactive one the hide above is the only
    // one made here.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(HideAgainLater());
}

engine::Routine MediationBannerAds::HideAgainLater() {
    for (int frame = 0; frame < FIRST_LOAD_HIDE_DELAY_FRAMES; ++frame) co_await engine::NextFrame{};
    // The wish is read again after the wait: a ShowIfReady made during those five frames must not
    // have its banner hidden.
    if (!_isShown) Mediation::HideBanner();
}

void MediationBannerAds::OnLoadFailed(MediationError) {
    OnMainThread(this, [](MediationBannerAds& unit) {
        unit._isLoaded = false;
        unit._isLoading = false;
    });
}

void MediationBannerAds::OnScreenPresented() {
    OnMainThread(this, [](MediationBannerAds& unit) {
        if (!unit._isShown) Mediation::HideBanner();
    });
}

bool MediationBannerAds::Load(BannerPosition position, BannerSize size) {
    if (_isLoading || IsLoaded(position, size)) return false;
    // The game's own values are kept beside the converted ones because conversion merges some.
    // Undefined and Small both become the SDK's Banner size, yet a banner loaded as Undefined does
    // not count as loaded for Small and is requested again.
    _currentInternalPosition = position;
    _currentInternalSize = size;
    _currentPosition = ToPlatformPosition(position);
    _currentSize = ToPlatformSize(size);
    _isLoaded = false;
    _isLoading = true;
    Mediation::LoadBanner(_currentSize, _currentPosition);
    return true;
}

void MediationBannerAds::Preload(BannerPosition position, BannerSize size) {
    // Hiding after the load request leaves _isShown false, so the loaded event will hide the new
    // banner. It also takes down a matching banner that is already on screen, for which Load does
    // nothing.
    Load(position, size);
    Hide(position);
}

bool MediationBannerAds::ShowIfReady(BannerPosition position, BannerSize size) {
    // Set before the load, so that a loaded event finds the banner wanted and leaves it on screen,
    // even if it comes within the call. The result is true whether the banner was displayed, a
    // load was started or one was already under way.
    _isShown = true;
    if (IsLoaded(position, size)) {
        Mediation::DisplayBanner();
    } else {
        Load(position, size);
    }
    return true;
}

void MediationBannerAds::Hide(BannerPosition) {
    _isShown = false;
    // While a load is still running there is nothing to hide yet; the cleared wish makes
    // HandleLoaded do it.
    if (_isLoaded) Mediation::HideBanner();
}

bool MediationBannerAds::IsLoaded(BannerPosition position, BannerSize size) const {
    return _isLoaded && position == _currentInternalPosition && size == _currentInternalSize;
}

void MediationBannerAds::DestroyBanner() {
    if (_isLoaded) Mediation::DestroyBanner();
    // With this cleared, a later Load for the same position and size goes to the SDK again instead
    // of being refused as loaded.
    _isLoaded = false;
    _isShown = false;
}

MediationBannerSize MediationBannerAds::ToPlatformSize(BannerSize bannerSize) {
    switch (bannerSize) {
    case BannerSize::Undefined:
    case BannerSize::Small: return MediationBannerSize::Banner;
    case BannerSize::Normal:
    case BannerSize::Smart: return MediationBannerSize::Smart;
    case BannerSize::Large: return MediationBannerSize::Large;
    }
    // The switch has no default, so this is reached just by a value cast from outside the enum.
    throw std::out_of_range("bannerSize");
}

MediationBannerPosition MediationBannerAds::ToPlatformPosition(BannerPosition bannerPosition) {
    switch (bannerPosition) {
    case BannerPosition::Top: return MediationBannerPosition::Top;
    case BannerPosition::None:
    case BannerPosition::All:
    case BannerPosition::Bottom:
    case BannerPosition::TopLeft:
    case BannerPosition::TopRight:
    case BannerPosition::BottomLeft:
    case BannerPosition::BottomRight:
    case BannerPosition::Center: return MediationBannerPosition::Bottom;
    }
    throw std::out_of_range("bannerPosition");
}

void MediationBannerAds::OnDestroy() {
    // The events belong to the SDK and outlive this unit, so its listeners must go with it. A unit
    // that was never initialised has none to remove.
    if (_subscribed) Subscribe(false);
}

} // namespace quarnis
