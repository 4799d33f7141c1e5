#pragma once
// The plain grid scroller over the scroll view on its own object (or the one set): every scroll is
// made at once, animated or not, and ends within the call.

#include "equipment/screen/IGridScroller.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/ScrollRect.h"

namespace quarnis {

class ScrollRectGridScroller : public engine::ScriptBehaviour, public IGridScroller {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void ScrollToTop(bool immediate, const Callback& onCompleted) override;
    void ScrollTo(engine::Vector3 position, bool immediate, const Callback& onCompleted) override;

    template <class V>
    void Fields(V& v) {
        v("scrollRect", scrollRect);
    }

private:
    engine::ScrollRect* Scroller();
};

} // namespace quarnis
