#pragma once
// The consent step of start-up: while its loading routine runs, loading waits. It shows the terms popup
// (accept only) unless the terms were accepted before, then the personalised-advert popup unless it
// was shown before, keeps the answers in three preference keys (each write saved at once) and removes
// its own object when both are settled. The advert question counts as shown before it is answered, so
// an app closed while it is open does not ask again and leaves the answer at no.
//
// A missing template skips its question (the terms are then not stored as accepted, the advert answer
// keeps its value); so does a template whose popup lacks a button, after its error is logged.

#include "services/consent/ConsentController.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class ConsentManager : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    static constexpr const char* PRIVACY_POLICY_AND_TOS_CONSENT_NAME = "PP&ToSConsent";
    static constexpr const char* PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME = "PAConsentDisplayed";
    static constexpr const char* PERSONALIZED_ADS_CONSENT_NAME = "PAConsent";

    // True when the stored value is 1 (a missing key reads 0); each write stores 1 or 0 and saves.
    static bool PPToSConsentReceived();
    static void SetPPToSConsentReceived(bool value);
    static bool PersonalizedAdsConsentDisplayed();
    static void SetPersonalizedAdsConsentDisplayed(bool value);
    static bool PersonalizedAdsConsentReceived();
    static void SetPersonalizedAdsConsentReceived(bool value);

    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return _confirmationsFinished ? 1.0f : 0.0f; }
    bool ConfirmationsFinished() const { return _confirmationsFinished; }
    // Asks the personalised-advert question now, as the loading routine's second step does.
    void TryGetPersonalizedAdsConsent() { TryGetAndroidPAConsent(); }

    template <class V>
    void Fields(V& v) {
        v("_RootTransform", _RootTransform);
        v("_PrivacyPolicyAndToSTemplate", _PrivacyPolicyAndToSTemplate);
        v("_PersonalizedAdsPopup", _PersonalizedAdsPopup);
        v("_ATTInfoTemplate", _ATTInfoTemplate);
    }

    engine::Ref<engine::Transform> _RootTransform;
    std::shared_ptr<engine::Template> _PrivacyPolicyAndToSTemplate;
    std::shared_ptr<engine::Template> _PersonalizedAdsPopup;
    // Not used on this platform.
    std::shared_ptr<engine::Template> _ATTInfoTemplate;

private:
    void TryGetPPToSConsent();
    void TryGetAndroidPAConsent();
    void OnPPToSAnswer(bool accepted);
    void OnPAAnswer(bool accepted);
    // The popup made from the template under the root, or null (its object removed) when it has no
    // complete consent popup.
    ConsentController* CreatePopup(const std::shared_ptr<engine::Template>& popupTemplate);

    bool _confirmationsFinished = false;
};

} // namespace quarnis
