/*
 * Keeps a list of pages under a scroll rect's content and turns a page index into a scroll
 * position. Adding a page only parents and records it; UpdateLayout must follow to size the
 * content and place the pages. Layout, direct jumps and the end of a drag all finish in
 * GoToScreen, which sets the current page and moves the scroll rect.
 */
#include "engine/ui/HorizontalPageScroller.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalPageScroller, "Engine.UI.HorizontalPageScroller", "Engine", ScriptBehaviour);

SceneObject* HorizontalPageScroller::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return _pages[static_cast<std::size_t>(index)].Get();
}

void HorizontalPageScroller::AddChild(SceneObject* page, bool worldPositionStays) {
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (page == nullptr || content == nullptr) return;
    // A page listed twice would take two slots in the content's width.
    for (const Ref<SceneObject>& held : _pages)
        if (held.Get() == page) return;
    page->GetTransform()->SetParent(content, worldPositionStays);
    _pages.emplace_back(page);
}

void HorizontalPageScroller::RemoveAllChildren(std::vector<SceneObject*>& removed, bool worldPositionStays) {
    for (const Ref<SceneObject>& held : _pages) {
        SceneObject* page = held.Get();
        // Pages already gone are skipped, so `removed` can gain fewer entries than PageCount gave;
        // what it held before stays.
        if (page == nullptr) continue;
        page->GetTransform()->SetParent(nullptr, worldPositionStays);
        removed.push_back(page);
    }
    _pages.clear();
    _currentPage = 0;
}

float HorizontalPageScroller::PageWidth() const {
    ScrollRect* scroll = _scrollRect.Get();
    const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->GetRect().width : 0.0f;
}

void HorizontalPageScroller::UpdateLayout() {
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    // Dead pages go before the count is used: later pages close the gap, and the loop below can
    // dereference each entry.
    std::erase_if(_pages, [](const Ref<SceneObject>& page) { return page.Get() == nullptr; });
    const float width = PageWidth();
    content->SetAnchorMin({0.0f, 0.0f});
    // Both anchors sit at x 0, so the size delta is the width itself, while y from 0 to 1
    // stretches to the parent's height. Three pages of 400 make a content of 1200, with the last
    // page at 800.
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({width * static_cast<float>(_pages.size()), 0.0f});
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        auto* rect = RectTransform::Of(_pages[i].Get()->GetTransform());
        // A page on a plain Transform is not placed, but its slot stays empty because positions
        // follow the index.
        if (rect == nullptr) continue;
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({width, 0.0f});
        rect->SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
    }
    // The content's width may have changed, so the same normalized position could now show another
    // place.
    GoToScreen(_currentPage);
}

void HorizontalPageScroller::GoToScreen(int page) {
    ScrollRect* scroll = _scrollRect.Get();
    const int last = PageCount() - 1;
    // With no pages `last` is -1; the max keeps the clamp's bounds in order and the current page
    // 0.
    _currentPage = std::clamp(page, 0, std::max(last, 0));
    if (scroll == nullptr || scroll->Content() == nullptr) return;
    // Leftover speed from a drag would carry the content past the page.
    scroll->SetVelocity({});
    // The scroll range is one page shorter than the content: of four pages, page 1 sits at 1/3. A
    // single page has no range, and 0 avoids dividing by zero.
    scroll->SetHorizontalNormalizedPosition(last > 0 ? static_cast<float>(_currentPage) / static_cast<float>(last)
                                                     : 0.0f);
}

void HorizontalPageScroller::OnEndDrag(PointerEventData&) {
    ScrollRect* scroll = _scrollRect.Get();
    const int last = PageCount() - 1;
    if (scroll == nullptr || last < 0) return;
    // The clamp covers a drag pulled beyond either end. With five pages, 0.6 gives 2.4 and settles
    // on page 2, while 0.625 gives 2.5 and rounds up to 3.
    const float position = std::clamp(scroll->HorizontalNormalizedPosition(), 0.0f, 1.0f);
    GoToScreen(static_cast<int>(std::lround(position * static_cast<float>(last))));
}

} // namespace engine
