#pragma once
// A tab scroller that records what it is asked ("scroll:<tab>:<immediate>", "cancel") and keeps the
// completion callback of the last scroll, so a test can end that scroll.

#include "view/hub/IShopTabScroller.h"
#include "view/hub/ShopTab.h"

#include "engine/core/ScriptBehaviour.h"

#include <string>
#include <vector>

namespace quarnis::test {

class RecordingShopTabScroller : public engine::ScriptBehaviour, public IShopTabScroller {
public:
    void ScrollToTab(ShopTab tab, bool immediate, const Action& onCompleted) override {
        calls.push_back("scroll:" + std::to_string(static_cast<int>(tab)) + (immediate ? ":immediate" : ":animated"));
        completion = onCompleted;
    }
    void CancelScroll() override { calls.push_back("cancel"); }

    std::vector<std::string> calls;
    Action completion;
};

} // namespace quarnis::test
