#pragma once
// The rules of the after-run interstitial advert.

namespace quarnis {

struct AfterRunInterstitialData {
    bool enabled = false;
    // Seconds between two interstitials.
    float cooldownTime = 0.0f;
    // From this many rewarded videos in a run no interstitial follows it.
    int adsCooldown = 0;
    // Shown only once more runs than this were started.
    int initialRunCountCooldown = 0;

    // The same members in designer data and in JSON.
    template <class V>
    void Fields(V& v) {
        JsonMembers(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("enabled", enabled);
        v("cooldownTime", cooldownTime);
        v("adsCooldown", adsCooldown);
        v("initialRunCountCooldown", initialRunCountCooldown);
    }
};

} // namespace quarnis
