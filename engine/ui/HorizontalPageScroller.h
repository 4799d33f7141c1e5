#pragma once
// A horizontal pager over a scroll rect: its pages are children of the scroll rect's content laid side
// by side, each as wide as the viewport, and a drag that ends settles on the nearest page. Pages are
// added one by one and removed all at once; a layout refresh places them and sizes the content.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace engine {

class HorizontalPageScroller : public ScriptBehaviour, public IEndDragHandler {
public:
    ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // Null for a page that is gone or out of range.
    SceneObject* Page(int index) const;
    int CurrentPage() const { return _currentPage; }

    // Puts the page last under the content; nothing without a content or for a page already held.
    void AddChild(SceneObject* page, bool worldPositionStays);
    // Every page leaves the content for the top level, in page order into `removed`.
    void RemoveAllChildren(std::vector<SceneObject*>& removed, bool worldPositionStays);
    // Places the pages, sizes the content and keeps the current page (clamped) in view.
    void UpdateLayout();
    // Brings the page (clamped to the pages there are) into view at once.
    void GoToScreen(int page);

    void OnEndDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("scrollRect", _scrollRect);
    }

private:
    float PageWidth() const;

    Ref<ScrollRect> _scrollRect;
    std::vector<Ref<SceneObject>> _pages;
    int _currentPage = 0;
};

} // namespace engine
