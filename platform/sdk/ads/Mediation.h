#pragma once
// The stand-in for the advert-mediation SDK's single agent object: initialisation per ad-unit kind
// with the app key, pause, consent, banners, interstitials, rewarded videos, the offer wall with its
// credit query and client-side switch, and impression reports. Every call is recorded in order
// (Calls()); the app key is kept apart (AppKey()) so that no record or log line holds it.
//
// It plays its interstitials, rewarded videos and offer wall on screen (AdvertOverlay.h): a panel over
// every canvas that takes all input, with a title, a bar filling over the advert's length and a close
// button, counted on the engine's unscaled time. Closing a rewarded video before its end reports
// "closed" without "rewarded"; at its end "rewarded" comes and the close ends it. Banners are only
// recorded. Events that answer a call (a load, a failed show, a credit query) arrive in a later frame,
// when the agent's object (made at the first initialisation, kept across scene loads) steps; a tick
// can also be run by hand.
//
// It is scripted by tests (SetScript) or by the data folder's "ads.json", read at the first call after
// a world reset. Per kind ("banner", "interstitial", "rewardedVideo", "offerWall"), every member optional:
//   {"available": true, "availableAfter": 0, "length": 5, "end": "Player", "revenue": 0.01, "thread": false}
// and at the top "credits": {"credits": "250", "totalCredits": "1250"} and "creditsError": "text".
// `end` is a ShowEnd name. A file that cannot be read or holds bad data is logged once with its path
// and the place, and the defaults stay. With a kind's "thread" set its events are delivered on a
// thread of their own (started and joined at once, so their order stays fixed).

#include "platform/sdk/ads/MediationTypes.h"

#include "base/signals/Signal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::ads {

class AdvertOverlay;

class Mediation {
public:
    static constexpr const char* kScriptFileName = "ads.json";
    static constexpr std::size_t kMaxDepth = 64;
    // The network every impression names.
    static constexpr const char* kNetworkName = "stand-in";

    struct BannerEvents {
        base::signals::Signal<> Loaded;
        base::signals::Signal<MediationError> LoadFailed;
        base::signals::Signal<> ScreenPresented;
        base::signals::Signal<> Clicked;
        base::signals::Signal<> ScreenDismissed;
        base::signals::Signal<> LeftApplication;
    };
    struct InterstitialEvents {
        base::signals::Signal<> Ready;
        base::signals::Signal<MediationError> LoadFailed;
        base::signals::Signal<MediationError> ShowFailed;
        base::signals::Signal<> Closed;
        base::signals::Signal<> ShowSucceeded;
        base::signals::Signal<> Clicked;
        base::signals::Signal<> Opened;
    };
    struct RewardedVideoEvents {
        base::signals::Signal<bool> AvailabilityChanged;
        // The placement shown (empty: the default).
        base::signals::Signal<std::string> Rewarded;
        base::signals::Signal<MediationError> ShowFailed;
        base::signals::Signal<> Closed;
        base::signals::Signal<> Opened;
        base::signals::Signal<> Started;
        base::signals::Signal<> Ended;
        base::signals::Signal<std::string> Clicked;
    };
    struct OfferWallEvents {
        base::signals::Signal<bool> Available;
        base::signals::Signal<> Opened;
        base::signals::Signal<> Closed;
        base::signals::Signal<MediationError> ShowFailed;
        base::signals::Signal<CreditDictionary> Credited;
        base::signals::Signal<MediationError> CreditsFailed;
    };

    static BannerEvents& Banner();
    static InterstitialEvents& Interstitial();
    static RewardedVideoEvents& RewardedVideo();
    static OfferWallEvents& OfferWall();
    static base::signals::Signal<ImpressionData>& ImpressionSuccess();

    // ---- The SDK's calls (main thread) ----
    static void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits);
    static void OnApplicationPause(bool paused);
    static void SetConsent(bool consent);
    static void LoadBanner(MediationBannerSize size, MediationBannerPosition position);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void ShowRewardedVideo(std::string_view placement);
    static bool IsOfferWallAvailable();
    static void ShowOfferWall();
    static void ShowOfferWall(std::string_view placement);
    static void GetOfferWallCredits();
    static void SetClientSideCallbacks(bool clientSide);

    // ---- Scripting and reading (tests) ----
    static void SetScript(const MediationScript& script);
    static MediationScript Script();
    // Reads a script; false (and one error logged naming the source and the place) for bad data,
    // leaving the script as it was.
    static bool LoadScript(std::string_view json, std::string_view sourceName);
    // "init INTERSTITIAL", "setConsent true", "showRewardedVideo Revive", ... in order.
    static std::vector<std::string> Calls();
    static void ClearCalls();
    // The key of the last initialisation; empty before one.
    static std::string AppKey();
    // The advert on screen, or null.
    static AdvertOverlay* Overlay();
    // Delivers the answers that are due and makes available what has waited long enough; the agent's
    // object runs it every frame.
    static void Tick();
};

} // namespace platform::sdk::ads
