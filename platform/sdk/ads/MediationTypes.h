#pragma once
// The advert-mediation SDK stand-in's own vocabulary: its ad-unit kinds, banner sizes and positions,
// error and impression reports, the offer wall's credit dictionary, and the script that says how each
// kind behaves (see Mediation.h).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform::sdk::ads {

enum class AdUnit { Banner = 0, Interstitial = 1, RewardedVideo = 2, OfferWall = 3 };
// The SDK's ad-unit names: "BANNER", "INTERSTITIAL", "REWARDED_VIDEO", "OFFERWALL".
const char* AdUnitName(AdUnit unit);

enum class MediationBannerSize { Banner = 0, Smart = 1, Large = 2 };
enum class MediationBannerPosition { Top = 0, Bottom = 1 };

struct MediationError {
    int code = 0;
    std::string description;
};

struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    // Absent when the network reports none.
    std::optional<double> revenue;
};

// The credited event's values are the SDK's objects: text as a rule, but nothing stops a number.
using CreditValue = std::variant<std::string, std::int64_t, double, bool>;
using CreditDictionary = std::map<std::string, CreditValue>;

// How a show of a kind ends.
enum class ShowEnd {
    // The advert plays on screen until the player presses close; a rewarded video is rewarded once
    // it ran to its end.
    Player = 0,
    // It runs to its end and closes itself (a rewarded video: rewarded, then closed).
    Watched = 1,
    // It closes itself half way through, without a reward.
    ClosedEarly = 2,
    // The show fails, and a close follows.
    Failed = 3,
    // The show fails and nothing follows.
    FailedWithoutClose = 4,
    // It runs to its end and closes itself, the close reported before the reward.
    RewardedAfterClose = 5,
};

struct KindScript {
    bool available = true;
    // Seconds of unscaled time from the initialisation (or the load, or the last show) until it is
    // available.
    float availableAfter = 0.0f;
    // Seconds an advert of this kind plays.
    float length = 5.0f;
    ShowEnd end = ShowEnd::Player;
    // The revenue each impression reports; absent: none reported.
    std::optional<double> revenue;
    // Whether this kind's events arrive on a thread of their own.
    bool thread = false;
};

struct MediationScript {
    KindScript banner;
    KindScript interstitial;
    KindScript rewardedVideo;
    KindScript offerWall;
    // What a credit query is answered with, unless `creditsError` is set.
    CreditDictionary credits{{"credits", std::string("0")}, {"totalCredits", std::string("0")}};
    std::optional<std::string> creditsError;

    KindScript& Of(AdUnit unit);
    const KindScript& Of(AdUnit unit) const;
};

} // namespace platform::sdk::ads
