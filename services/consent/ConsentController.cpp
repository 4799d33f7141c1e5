/*
 * Runs a popup that gives one answer. Awake wires the buttons, the mode setters only change which
 * of them are visible, and each click ends in Answer, which announces the result and destroys the
 * popup. OnDestroy then removes the listeners.
 */
#include "services/consent/ConsentController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ConsentController, "Vanto.Consent.ConsentController", "Vanto", engine::ScriptBehaviour);

std::string ConsentController::MissingReference() const {
    if (_AcceptButton.Get() == nullptr) return "AcceptButton reference missing";
    if (_RejectButton.Get() == nullptr) return "RejectButton reference missing";
    if (_ContinueButton.Get() == nullptr) return "ContinueButton reference missing";
    return {};
}

void ConsentController::Show(engine::Button* button, bool shown) {
    if (button != nullptr) button->GetSceneObject()->SetActive(shown);
}

void ConsentController::Awake() {
    // All three references are checked before the first is used, so an incomplete popup gets no
    // listeners at all and the lines below need no null checks.
    if (const std::string missing = MissingReference(); !missing.empty()) {
        engine::Log::Error("[ConsentController] " + missing, this);
        return;
    }
    Show(_AcceptButton.Get(), true);
    _AcceptButton.Get()->OnClick().AddListener(AcceptListener());
    Show(_RejectButton.Get(), true);
    _RejectButton.Get()->OnClick().AddListener(RejectListener());
    Show(_ContinueButton.Get(), false);
    // Hidden at first but wired already, so SetContinueOnlyMode only has to show it.
    _ContinueButton.Get()->OnClick().AddListener(RejectListener());
}

void ConsentController::SetAcceptOnlyMode() {
    if (_AcceptButton.Get() == nullptr) {
        engine::Log::Error("[ConsentController] AcceptButton reference missing", this);
        return;
    }
    Show(_AcceptButton.Get(), true);
    Show(_RejectButton.Get(), false);
    Show(_ContinueButton.Get(), false);
}

// Show accepts null, so the two buttons to hide need no check of their own.
void ConsentController::SetContinueOnlyMode() {
    Show(_AcceptButton.Get(), false);
    Show(_RejectButton.Get(), false);
    if (_ContinueButton.Get() == nullptr) {
        engine::Log::Error("[ConsentController] ContinueButton reference missing", this);
        return;
    }
    Show(_ContinueButton.Get(), true);
}

void ConsentController::Answer(bool accepted) {
    if (_answered) return;
    // Set before the dispatch, so a listener that calls Accept or Reject again cannot raise a
    // second answer.
    _answered = true;
    _onConsentResult.Dispatch(accepted);
    // Comes after the dispatch, because OnDestroy clears the result's listeners.
    engine::Object::Destroy(GetSceneObject());
}

void ConsentController::OnDestroy() {
    if (engine::Button* button = _AcceptButton.Get()) button->OnClick().RemoveListener(AcceptListener());
    if (engine::Button* button = _RejectButton.Get()) button->OnClick().RemoveListener(RejectListener());
    if (engine::Button* button = _ContinueButton.Get()) button->OnClick().RemoveListener(RejectListener());
    _onConsentResult.RemoveAllListeners();
}

} // namespace quarnis
