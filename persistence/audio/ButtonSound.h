#pragma once
// Plays its sound on every click of the button on its own object while it is enabled.

#include "persistence/audio/PlaySoundAudio.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ButtonSound : public PlaySoundAudio {
public:
    engine::Ref<engine::Button> _button;

    template <class V>
    void Fields(V& v) {
        PlaySoundAudio::Fields(v);
        v("_button", _button);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::PersistentEvent::Listener Listener() {
        return engine::PersistentEvent::Listener::Bind(this, &ButtonSound::PlaySoundAndForget);
    }
};

} // namespace quarnis
