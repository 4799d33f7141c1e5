#pragma once
// On the provider's object: when created it hands the stored personalised-advert answer to the SDK,
// and when it starts it initialises the provider unless that was done, so the consent always reaches
// the SDK before its initialisation.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class MediationInitializeWithConsent : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void Start() override;
};

} // namespace quarnis
