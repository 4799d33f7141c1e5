#pragma once
// A dynamic list whose items report taps: it listens to each item it makes and dispatches clicks and
// holds with the item or with its index. Each signal is made on its first read; a signal nobody read
// is never dispatched, so the index is searched only for a view that listens by index. A tap from a
// sender the list did not make fails with "Clicked button not found" ("Held button not found").

#include "menus/widgets/DynamicSceneObjectList.h"
#include "menus/widgets/IClickableComponent.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace quarnis {

template <class T>
    requires std::derived_from<T, IClickableComponent>
class DynamicButtonList : public DynamicSceneObjectList<T> {
public:
    using ItemSignal = base::signals::Signal<T*, ClickEventArgs>;
    using IndexSignal = base::signals::Signal<int, ClickEventArgs>;

    using DynamicSceneObjectList<T>::DynamicSceneObjectList;
    ~DynamicButtonList() override { Unlisten(); }

    ItemSignal& OnButtonClicked() { return Lazy(_onButtonClicked); }
    IndexSignal& OnButtonClickedIndex() { return Lazy(_onButtonClickedIndex); }
    ItemSignal& OnButtonHold() { return Lazy(_onButtonHold); }
    IndexSignal& OnButtonHoldIndex() { return Lazy(_onButtonHoldIndex); }

    T* InstantiateNewObject() override {
        T* item = DynamicSceneObjectList<T>::InstantiateNewObject();
        item->OnClicked().AddListener(ClickHandler());
        item->OnHold().AddListener(HoldHandler());
        return item;
    }

    void Dispose() override {
        Unlisten();
        for (auto* signal : {_onButtonClicked.get(), _onButtonHold.get()}) {
            if (signal) signal->RemoveAllListeners();
        }
        for (auto* signal : {_onButtonClickedIndex.get(), _onButtonHoldIndex.get()}) {
            if (signal) signal->RemoveAllListeners();
        }
        _onButtonClicked.reset();
        _onButtonClickedIndex.reset();
        _onButtonHold.reset();
        _onButtonHoldIndex.reset();
        DynamicSceneObjectList<T>::Dispose();
    }

private:
    using Handler = typename IClickableComponent::ClickSignal::Callback;

    template <class S>
    static S& Lazy(std::unique_ptr<S>& signal) {
        if (!signal) signal = std::make_unique<S>();
        return *signal;
    }
    Handler ClickHandler() { return Handler::Bind(this, &DynamicButtonList::OnItemClicked); }
    Handler HoldHandler() { return Handler::Bind(this, &DynamicButtonList::OnItemHeld); }

    void Unlisten() {
        if (std::vector<T*>* items = this->MutableControllers()) {
            for (T* item : *items) {
                if (!item || item->IsDestroyed()) continue;
                item->OnClicked().RemoveListener(ClickHandler());
                item->OnHold().RemoveListener(HoldHandler());
            }
        }
    }

    void OnItemClicked(engine::Component* sender, ClickEventArgs args) {
        Dispatch(sender, args, _onButtonClicked.get(), _onButtonClickedIndex.get(), "Clicked button not found");
    }
    void OnItemHeld(engine::Component* sender, ClickEventArgs args) {
        Dispatch(sender, args, _onButtonHold.get(), _onButtonHoldIndex.get(), "Held button not found");
    }

    void Dispatch(engine::Component* sender, ClickEventArgs args, ItemSignal* byItem, IndexSignal* byIndex,
                  const char* notFound) {
        if (byItem) byItem->Dispatch(dynamic_cast<T*>(sender), args);
        if (!byIndex) return;
        const std::vector<T*>& items = this->Controllers();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (static_cast<engine::Component*>(items[i]) == sender) {
                byIndex->Dispatch(static_cast<int>(i), args);
                return;
            }
        }
        throw std::runtime_error(notFound);
    }

    std::unique_ptr<ItemSignal> _onButtonClicked;
    std::unique_ptr<IndexSignal> _onButtonClickedIndex;
    std::unique_ptr<ItemSignal> _onButtonHold;
    std::unique_ptr<IndexSignal> _onButtonHoldIndex;
};

} // namespace quarnis
