#include "menus/widgets/PlayParticleWithButton.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayParticleWithButton, "Quarnis.PlayParticleWithButton", "Quarnis", engine::ScriptBehaviour);

void PlayParticleWithButton::Awake() {
    if (particle.Get() == nullptr) particle = GetComponent<engine::ParticleSystem>();
    if (particle.Get() == nullptr) return;
    for (const engine::Ref<engine::Button>& button : triggerButtons)
        if (engine::Button* live = button.Get()) live->OnClick().AddListener(ClickListener());
}

// The buttons may outlive this component: they are let go of so that no click reaches it.
void PlayParticleWithButton::OnDestroy() {
    for (const engine::Ref<engine::Button>& button : triggerButtons)
        if (engine::Button* live = button.Get()) live->OnClick().RemoveListener(ClickListener());
}

void PlayParticleWithButton::Play() {
    if (engine::ParticleSystem* system = particle.Get()) system->Play();
}

} // namespace quarnis
