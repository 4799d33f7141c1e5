#pragma once
// A view around one button: while shown, the button's clicks run OnButtonClicked() and then ClickEvent.

#include "view/behaviours/AViewBehaviour.h"

#include "base/runtime/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <utility>

namespace quarnis {

class SingleButtonViewBehaviour : public AViewBehaviour {
public:
    using ClickEventList = base::runtime::CallbackList<void()>;

    engine::Ref<engine::Button> Button;
    ClickEventList ClickEvent;

    ClickEventList& OnClickEvent() { return ClickEvent; }
    void SetOnClickEvent(ClickEventList clickEvent) { ClickEvent = std::move(clickEvent); }

    // OnButtonClicked(), then ClickEvent when it has subscribers.
    void DispatchClickEvent();

    // Designer aid: takes the button on its own object.
    virtual void Reset();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("Button", Button);
    }

protected:
    void OnShow() override;
    void OnHide() override;

    virtual void OnButtonClicked() {}

private:
    engine::PersistentEvent::Listener ClickListener() {
        return engine::PersistentEvent::Listener::Bind(this, &SingleButtonViewBehaviour::DispatchClickEvent);
    }
};

} // namespace quarnis
