#pragma once
// The game's advert service: the single-provider strategy, muting through the engine's global mute of
// sound effects and music. A mute records the state it found; a restore puts back exactly that, so a
// mute while already muted, then a restore, leaves the game muted. Each switch is recorded on its own:
// they are also the player's sound and music settings, which an advert must not change.

#include "services/ads/SingleAdsManager.h"

namespace quarnis {

class AdsManager : public SingleAdsManager {
public:
    template <class V>
    void Fields(V& v) {
        SingleAdsManager::Fields(v);
    }

protected:
    void MuteSoundsAndMusic() override;
    void UnmuteSoundsAndMusic() override;

private:
    struct MuteState {
        bool sound = false;
        bool music = false;
    };
    MuteState _wasMuted;
};

} // namespace quarnis
