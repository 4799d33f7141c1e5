#pragma once
// The volume service: switches the mixer's music and sound-effect buses from the player's settings and
// starts, stops and dips the three music channels (menu, the current world's ambient, boss) with
// one-second fades.
//
// Each channel runs at most one fade at a time: a new operation on a channel replaces its running
// fade, so a disable followed by an enable within the second cancels the pending stop and fades the
// music in again instead of leaving it to be stopped.

#include "persistence/audio/AudioMixerTarget.h"

#include "core/services/AService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/PlaySoundResult.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <optional>
#include <string>

namespace quarnis {

class VolumeManager : public AService<VolumeManager> {
public:
    static constexpr float FadeSeconds = 1.0f;

    engine::Ref<engine::AudioMixer> _masterMixer;

    // Writes 0 (on) or -80 (off) dB to the target's mixer parameter; any other target changes nothing.
    void SetVolume(AudioMixerTarget target, bool enabled);

    void EnableMenuMusic();
    void DisableMenuMusic();
    void EnableAmbientMusic();
    void DisableAmbientMusic();
    void EnableBossMusic();
    void DisableBossMusic();
    void DecreaseAmbient();
    void IncreaseAmbient();
    void DecreaseMusic();
    void IncreaseMusic();

    template <class V>
    void Fields(V& v) {
        v("_masterMixer", _masterMixer);
    }

protected:
    void Awake() override;

private:
    struct MusicChannel {
        std::optional<engine::PlaySoundResult> sound;
        engine::RoutineHandle fade;
        bool stopPending = false;

        bool Plays() const;
    };

    void Enable(MusicChannel& channel, const std::string& group);
    void Disable(MusicChannel& channel);
    void StartFade(MusicChannel& channel, float from, float to, bool stop);
    engine::Routine Fade(MusicChannel& channel, float from, float to, bool stop);
    std::string CurrentAmbientMusic() const;

    MusicChannel menusound;
    MusicChannel ambientsound;
    MusicChannel bossSound;
};

} // namespace quarnis
