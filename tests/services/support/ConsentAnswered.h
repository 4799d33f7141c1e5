#pragma once
// For tests that boot the shipped game without a player: the consent questions count as answered
// (terms accepted, personalised adverts declined) in the data folder set now, so start-up does not wait.

#include "services/consent/ConsentManager.h"

namespace quarnis::test {

inline void AnswerConsentQuestions() {
    ConsentManager::SetPPToSConsentReceived(true);
    ConsentManager::SetPersonalizedAdsConsentDisplayed(true);
    ConsentManager::SetPersonalizedAdsConsentReceived(false);
}

} // namespace quarnis::test
