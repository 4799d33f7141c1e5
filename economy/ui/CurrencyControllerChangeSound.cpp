/*
 * Listens to the int change signal of the controller beside it from Awake to OnDestroy, and picks
 * the sound from the controller's currency at the moment of each change.
 */
#include "economy/ui/CurrencyControllerChangeSound.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cctype>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyControllerChangeSound, "Quarnis.CurrencyControllerChangeSound", "Quarnis",
                     engine::ScriptBehaviour);

void CurrencyControllerChangeSound::Awake() {
    _currencyController = GetSceneObject()->GetComponent<ACurrencyController>();
    if (ACurrencyController* controller = _currencyController.Get())
        controller->OnIntCurrencyChange.AddListener(Listener());
}

void CurrencyControllerChangeSound::OnDestroy() {
    if (ACurrencyController* controller = _currencyController.Get()) {
        // Listener() builds a new callback each time; removal relies on it being bound to the same
        // object and method as the one added.
        controller->OnIntCurrencyChange.RemoveListener(Listener());
    }
    _currencyController = nullptr;
}

void CurrencyControllerChangeSound::OnChange(CurrencyChange<int> change) {
    ACurrencyController* controller = _currencyController.Get();
    if (!controller || !controller->CurrencyDefinition()) return;
    const ABaseCurrencyDefinition& currency = *controller->CurrencyDefinition();
    const std::string sound = change.ChangeDelta < 0 ? currency.DecreasedSound() : currency.IncreaseSound();
    // An empty name counts as blank too, as all_of is true for an empty range. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(sound.begin(), sound.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) engine::SoundMiddleware::PlaySoundAndForget(sound);
}

} // namespace quarnis
