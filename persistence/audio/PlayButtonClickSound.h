#pragma once
// Plays the sound model's button click on every click of its button, from creation to destruction.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

namespace quarnis {

class PlayButtonClickSound : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> _button;

    // Designer aid: takes the button on its own object when none is set.
    void Reset();

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    engine::PersistentEvent::Listener Listener() {
        return engine::PersistentEvent::Listener::Bind(this, &PlayButtonClickSound::OnClick);
    }
};

} // namespace quarnis
