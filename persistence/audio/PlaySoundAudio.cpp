// The components that play a sound group on request or on a button click.
#include "persistence/audio/PlaySoundAudio.h"
#include "persistence/audio/ButtonSound.h"
#include "persistence/audio/PlayButtonClickSound.h"
#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlaySoundAudio, "Quarnis.PlaySoundAudio", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ButtonSound, "Quarnis.ButtonSound", "Quarnis", PlaySoundAudio);
ENGINE_REGISTER_TYPE(PlayButtonClickSound, "Quarnis.PlayButtonClickSound", "Quarnis", engine::ScriptBehaviour);

// VariationName counts only under PlaySpecific; a name left over while the type is PlayRandom has
// no effect.
std::string PlaySoundAudio::Variation() const {
    return VariationType == SoundVariationType::PlaySpecific ? VariationName : std::string();
}

void PlaySoundAudio::PlaySoundAndForget() {
    engine::SoundMiddleware::PlaySoundAndForget(GroupName, Volume, Pitch, Delay, Variation());
}

// Sends the same arguments as PlaySoundAndForget but hands back the middleware's result, which can
// be empty.
std::optional<engine::PlaySoundResult> PlaySoundAudio::PlaySound() {
    return engine::SoundMiddleware::PlaySound(GroupName, Volume, Pitch, Delay, Variation());
}

// Overwrites any button assigned through Fields with the one found on this object.
void ButtonSound::Awake() { _button = GetSceneObject()->GetComponent<engine::Button>(); }

void ButtonSound::OnEnable() {
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(Listener());
}

// Builds a new listener instead of keeping the one added, so OnEnable and OnDisable must both go
// through Listener() to name the same object and method.
void ButtonSound::OnDisable() {
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(Listener());
}

void PlayButtonClickSound::Reset() {
    if (!_button.Get()) _button = GetSceneObject()->GetComponent<engine::Button>();
}

// Uses the assigned button as it is, with no lookup here; when none is set, nothing is registered.
void PlayButtonClickSound::Awake() {
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(Listener());
}

void PlayButtonClickSound::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(Listener());
}

// The model is looked up at each click, so a newer SoundModel takes effect without registering
// again, and with none alive the click is silent.
void PlayButtonClickSound::OnClick() {
    if (SoundModel* model = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundAndForget(model->ButtonClick);
}

} // namespace quarnis
