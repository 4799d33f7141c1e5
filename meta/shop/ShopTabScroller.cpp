/*
 * Turns a request for a tab, the top or the bottom into a call on the auto scroller. The scroller
 * is looked up anew for each request and checked by CanScroll. When a check fails the completion
 * runs within the call; otherwise it is handed to the scroller.
 */
#include "meta/shop/ShopTabScroller.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopTabScroller, "Quarnis.ShopTabScroller", "Quarnis", AViewBehaviour);

namespace {

constexpr const char* kLog = "[ShopTabScroller] ";

// The lambda holds its own copy of the completion, since the caller's reference may be gone when
// the scroll ends, and it can be called even when the caller gave none.
IAutoScroller::Callback Forward(const IShopTabScroller::Action& completedCallback) {
    return [completedCallback] {
        if (completedCallback) completedCallback();
    };
}

} // namespace

IAutoScroller* ShopTabScroller::Scroller() const { return dynamic_cast<IAutoScroller*>(autoScroller.Get()); }

// After false the caller must not run the completion itself, or it would run twice.
bool ShopTabScroller::CanScroll(IAutoScroller* scroller, const char* what, const Action& completedCallback) {
    if (scroller != nullptr) return true;
    engine::Log::Warning(std::string(kLog) + "No auto scroller to scroll " + what + ": the scroll ends at once", this);
    if (completedCallback) completedCallback();
    return false;
}

void ShopTabScroller::ScrollToTab(ShopTab targetTab, bool immediate, const Action& completedCallback) {
    // The rectangle is checked before the scroller, so a request that lacks both gives one warning
    // and one completion.
    const engine::RectTransform* rect = GetRect(targetTab);
    if (rect == nullptr) {
        engine::Log::Warning(std::string(kLog) + "No rectangle for the tab " + ShopTabRectPair(targetTab).ToString() +
                                 ": the scroll ends at once",
                             this);
        if (completedCallback) completedCallback();
        return;
    }
    IAutoScroller* scroller = Scroller();
    if (CanScroll(scroller, "to a tab", completedCallback))
        scroller->ScrollTo(rect, immediate, Forward(completedCallback));
}

void ShopTabScroller::ScrollToTop(bool immediate, const Action& completedCallback) {
    IAutoScroller* scroller = Scroller();
    if (CanScroll(scroller, "to the top", completedCallback))
        scroller->ScrollToTop(immediate, Forward(completedCallback));
}

void ShopTabScroller::ScrollToBottom(bool immediate, const Action& completedCallback) {
    IAutoScroller* scroller = Scroller();
    if (CanScroll(scroller, "to the bottom", completedCallback))
        scroller->ScrollToBottom(immediate, Forward(completedCallback));
}

void ShopTabScroller::CancelScroll() {
    if (IAutoScroller* scroller = Scroller()) scroller->CancelScroll();
}

engine::RectTransform* ShopTabScroller::GetRect(ShopTab targetTab) const {
    // The first match decides: if its rectangle is unset the result is null, even if a later pair
    // has the same tab.
    for (const ShopTabRectPair& pair : tabs)
        if (pair.tab == targetTab) return pair.Rect();
    return nullptr;
}

} // namespace quarnis
