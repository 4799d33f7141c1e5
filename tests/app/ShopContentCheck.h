#pragma once
// Checks the shop's shipped content: every tile of the shop page names an offer of the game's offer
// service, a coin bundle or a store product that exists; every window the page opens, and every window
// those windows open in turn, has a definition whose template loads; the daily deals' generators are in
// the offer service and hold at least the five currency deals and the one free deal a day shows; each
// chapter pack is a store product bought through a chapter-pack purchase reward, and its popup has a
// window. Places in the page are named by their object path and component, as "UIHub/…/Rare#Type.Field".

#include "tests/app/ContentProblem.h"

#include <vector>

namespace quarnis::test {

class ShopContentCheck {
public:
    // Reads the shop's assets under the current assets root.
    static std::vector<ContentProblem> Check();
};

} // namespace quarnis::test
