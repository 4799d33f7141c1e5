#pragma once
// The chapter packs section of the shop: one pager page per available pack, in list order, with
// dragging only when there are two or more. Displays are pooled: made once per configured pack when the
// section is created, parked under disabledRoot when not shown, and made anew only when more packs are
// available than displays exist.

#include "meta/shop/ChapterPackItemDisplay.h"
#include "meta/shop/ShopTabViewItem.h"

#include "engine/core/Ref.h"
#include "engine/ui/HorizontalPageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace quarnis {

class ChapterPackTabViewController : public ShopTabViewItem {
public:
    engine::Ref<engine::HorizontalPageScroller> scroller;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRoot;
    engine::Ref<engine::RectTransform> disabledRoot;
    engine::Ref<ChapterPackItemDisplay> displayTemplate;

    // Rebuilds the pager from the available packs; run whenever the section is shown.
    void UpdateOffers();
    std::size_t PooledDisplayCount() const { return _offerDisplayPool.size(); }

    template <class V>
    void Fields(V& v) {
        ShopTabViewItem::Fields(v);
        v("scroller", scroller);
        v("scrollRect", scrollRect);
        v("contentRoot", contentRoot);
        v("disabledRoot", disabledRoot);
        v("displayTemplate", displayTemplate);
    }

protected:
    void Awake() override;
    void OnShow() override;

private:
    ChapterPackItemDisplay* NewDisplay();
    ChapterPackItemDisplay* ParkedDisplay();
    void ClearPages();

    std::vector<engine::Ref<ChapterPackItemDisplay>> _offerDisplayPool;
    std::vector<engine::SceneObject*> _removedPages;
};

} // namespace quarnis
