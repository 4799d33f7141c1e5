/*
 * Asks up to two consent questions during loading, one after the other, and keeps the answers in
 * the engine's preferences. Each step either shows a popup and goes on from its answer, or passes
 * straight to the next when the question is settled or its popup cannot be made. Every path ends
 * by setting _confirmationsFinished, which the loading routine polls once a frame.
 */
#include "services/consent/ConsentManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ConsentManager, "Vanto.Consent.ConsentManager", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

// A key never written reads as 0, thus false; only exactly 1 is true.
bool Read(const char* key) { return engine::Prefs::GetInt(key, 0) == 1; }
void Write(const char* key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
    // Saved at once, so an answer does not depend on a later save.
    engine::Prefs::Save();
}

} // namespace

bool ConsentManager::PPToSConsentReceived() { return Read(PRIVACY_POLICY_AND_TOS_CONSENT_NAME); }
void ConsentManager::SetPPToSConsentReceived(bool value) { Write(PRIVACY_POLICY_AND_TOS_CONSENT_NAME, value); }
bool ConsentManager::PersonalizedAdsConsentDisplayed() { return Read(PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME); }
void ConsentManager::SetPersonalizedAdsConsentDisplayed(bool value) {
    Write(PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME, value);
}
bool ConsentManager::PersonalizedAdsConsentReceived() { return Read(PERSONALIZED_ADS_CONSENT_NAME); }
void ConsentManager::SetPersonalizedAdsConsentReceived(bool value) { Write(PERSONALIZED_ADS_CONSENT_NAME, value); }

engine::Routine ConsentManager::LoadingRoutine() {
    co_await engine::NextFrame{};
    // With both questions settled earlier, the flag is already set on return and the loop below
    // does not wait.
    TryGetPPToSConsent();
    while (!_confirmationsFinished) co_await engine::NextFrame{};
    engine::Object::Destroy(GetSceneObject());
    co_await engine::NextFrame{};
}

// Returns only a popup that can answer; null tells the caller to skip the question, as waiting
// would block loading for good.
ConsentController* ConsentManager::CreatePopup(const std::shared_ptr<engine::Template>& popupTemplate) {
    if (!popupTemplate) return nullptr;
    engine::SceneObject* popup = engine::Instantiate(popupTemplate, _RootTransform.Get());
    auto* controller = popup != nullptr ? popup->GetComponent<ConsentController>() : nullptr;
    if (controller != nullptr && controller->IsComplete()) return controller;
    // An incomplete controller logs its own missing button, so only a missing controller is
    // reported here.
    if (controller == nullptr)
        engine::Log::Error("[ConsentManager] the popup template " + popupTemplate->Path() + " has no ConsentController",
                           this);
    // Removes the unusable instance, which would otherwise stay under the root.
    if (popup != nullptr) engine::Object::Destroy(popup);
    return nullptr;
}

void ConsentManager::TryGetPPToSConsent() {
    if (PPToSConsentReceived()) {
        TryGetAndroidPAConsent();
        return;
    }
    ConsentController* popup = CreatePopup(_PrivacyPolicyAndToSTemplate);
    if (popup == nullptr) {
        TryGetAndroidPAConsent();
        return;
    }
    // Must follow the popup's Awake, which shows the reject button that this call hides.
    popup->SetAcceptOnlyMode();
    popup->OnConsentResult().AddListener(
        base::signals::Signal<bool>::Callback::Bind(this, &ConsentManager::OnPPToSAnswer));
}

void ConsentManager::OnPPToSAnswer(bool accepted) {
    // A refusal is not stored, so the question returns at the next loading; the flow goes on
    // either way.
    if (accepted) SetPPToSConsentReceived(true);
    TryGetAndroidPAConsent();
}

void ConsentManager::TryGetAndroidPAConsent() {
    if (PersonalizedAdsConsentDisplayed()) {
        _confirmationsFinished = true;
        return;
    }
    ConsentController* popup = CreatePopup(_PersonalizedAdsPopup);
    if (popup == nullptr) {
        _confirmationsFinished = true;
        return;
    }
    popup->OnConsentResult().AddListener(
        base::signals::Signal<bool>::Callback::Bind(this, &ConsentManager::OnPAAnswer));
    // Stored once the popup is up, not on its answer: a player who quits before answering is not
    // asked again, and the consent keeps its stored value, false if none was written.
    SetPersonalizedAdsConsentDisplayed(true);
}

void ConsentManager::OnPAAnswer(bool accepted) {
    SetPersonalizedAdsConsentReceived(accepted);
    _confirmationsFinished = true;
}

} // namespace quarnis
