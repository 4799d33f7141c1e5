/*
 * Fills the section's pager from a pool of pack displays. Awake empties the content and makes the
 * first displays; each showing then parks them all and takes one per available pack. A display's
 * active flag is the pool's only bookkeeping: inactive means free, so the order of activating and
 * parking matters throughout.
 */
#include "meta/shop/ChapterPackTabViewController.h"

#include "meta/shop/ChapterPacksManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackTabViewController, "Quarnis.ChapterPackTabViewController", "Quarnis", ShopTabViewItem);

void ChapterPackTabViewController::Awake() {
    ShopTabViewItem::Awake();
    // Children left in the content are removed at once, from last to first: with three the indexes
    // run 2, 1, 0, so a removal does not shift those still to come.
    if (engine::RectTransform* content = contentRoot.Get())
        for (int i = static_cast<int>(content->ChildCount()) - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(content->GetChild(i)->GetSceneObject());
    ChapterPacksManager* packs = Service<ChapterPacksManager>();
    if (packs == nullptr) return;
    // Counts the whole list, unavailable packs included, so packs that become available later
    // usually find a display ready. A missing template ends the loop.
    for (std::size_t i = 0; i < packs->GetAllOffers().size(); ++i)
        if (NewDisplay() == nullptr) break;
}

void ChapterPackTabViewController::OnShow() {
    ShopTabViewItem::OnShow();
    UpdateOffers();
}

ChapterPackItemDisplay* ChapterPackTabViewController::NewDisplay() {
    const ChapterPackItemDisplay* original = displayTemplate.Get();
    if (original == nullptr) return nullptr;
    ChapterPackItemDisplay* display = engine::Instantiate(original, disabledRoot.Get());
    if (display == nullptr) return nullptr;
    // Marks the new display as free; ParkedDisplay would otherwise pass it over.
    display->GetSceneObject()->SetActive(false);
    _offerDisplayPool.emplace_back(display);
    return display;
}

ChapterPackItemDisplay* ChapterPackTabViewController::ParkedDisplay() {
    for (const engine::Ref<ChapterPackItemDisplay>& pooled : _offerDisplayPool)
        if (ChapterPackItemDisplay* display = pooled.Get(); display && !display->GetSceneObject()->ActiveSelf())
            return display;
    // Reached when every pooled display is in use, or when the pool is empty because the service
    // was missing in Awake.
    return NewDisplay();
}

// Returns all displays to the pool in three steps: switch them off, let the pager release its
// pages, then move them under disabledRoot. Moving them earlier would take children from the pager
// while it still counts them as pages.
void ChapterPackTabViewController::ClearPages() {
    for (const engine::Ref<ChapterPackItemDisplay>& pooled : _offerDisplayPool)
        if (ChapterPackItemDisplay* display = pooled.Get()) display->GetSceneObject()->SetActive(false);
    engine::HorizontalPageScroller* pager = scroller.Get();
    if (pager != nullptr) {
        // The list is a member only so that its storage is reused between rebuilds.
        _removedPages.clear();
        pager->RemoveAllChildren(_removedPages, true);
    }
    for (const engine::Ref<ChapterPackItemDisplay>& pooled : _offerDisplayPool)
        if (ChapterPackItemDisplay* display = pooled.Get())
            display->GetTransform()->SetParent(disabledRoot.Get(), true);
    if (pager != nullptr) pager->UpdateLayout();
}

void ChapterPackTabViewController::UpdateOffers() {
    ClearPages();
    ChapterPacksManager* packs = Service<ChapterPacksManager>();
    engine::HorizontalPageScroller* pager = scroller.Get();
    std::size_t shown = 0;
    if (packs != nullptr)
        for (const std::shared_ptr<ChapterPackOfferDefinition>& pack : packs->GetAllOffers()) {
            if (!pack || !pack->CheckAvailability()) continue;
            ChapterPackItemDisplay* display = ParkedDisplay();
            // No template to copy from: the pages added so far stay.
            if (display == nullptr) break;
            if (pager != nullptr) pager->AddChild(display->GetSceneObject(), true);
            // Must happen before the next round, or ParkedDisplay would hand out this same display
            // again.
            display->GetSceneObject()->SetActive(true);
            display->SetOffer(pack);
            ++shown;
        }
    if (pager != nullptr) pager->UpdateLayout();
    // Five packs with two unavailable give three pages and dragging; one page or none switches it
    // off.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(shown > 1);
}

} // namespace quarnis
