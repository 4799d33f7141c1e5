/*
 * Switches the engine's global mutes on around an advert and back afterwards, carrying the earlier
 * state from one call to the other in _wasMuted.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/AudioMute.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AdsManager, "Quarnis.AdsManager", "Quarnis", SingleAdsManager);

void AdsManager::MuteSoundsAndMusic() {
    // Read before muting: if only music was muted, this holds {false, true} and the restore brings
    // back sound alone.
    _wasMuted = {engine::AudioMute::SoundMuted(), engine::AudioMute::MusicMuted()};
    if (!_wasMuted.sound) engine::AudioMute::SetSoundMuted(true);
    if (!_wasMuted.music) engine::AudioMute::SetMusicMuted(true);
}

void AdsManager::UnmuteSoundsAndMusic() {
    engine::AudioMute::SetSoundMuted(_wasMuted.sound);
    engine::AudioMute::SetMusicMuted(_wasMuted.music);
}

} // namespace quarnis
