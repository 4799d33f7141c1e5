#pragma once
// A view that shows and hides the views linked to it. Showing it shows every linked child in link
// order (each child reaches Shown and runs its OnShow first), then runs its own OnShow; hiding mirrors
// it. A child linked to it while it is Shown is shown at once, while Hidden hidden at once, while
// Undefined left alone. Propagations walk the children by index and read the count again at every
// turn, since hooks may link, unlink or destroy views; a link made while a propagation of this parent
// runs is left to that propagation. A hook that throws leaves the parent ready for the next change.

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/behaviours/IParentViewBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace quarnis {

class DelayToken;

class BaseParentViewBehaviour : public ABaseViewBehaviour, public virtual IParentViewBehaviour {
public:
    using ViewList = std::vector<engine::Ref<ABaseViewBehaviour>>;

    BaseParentViewBehaviour();

    // Designer data: linked at creation, then emptied.
    const ViewList& ManualChildViewBehaviours() const override { return _manualChildViewBehaviours; }
    void SetManualChildViewBehaviours(ViewList views) override { _manualChildViewBehaviours = std::move(views); }

    bool LinkViewBehavior(ABaseViewBehaviour* view) override;
    bool UnlinkViewBehavior(ABaseViewBehaviour* view) override;
    bool IsViewBehaviorLinked(const ABaseViewBehaviour* view) const override;

    // The linked children in link order; null after destruction.
    const ViewList* LinkedChildren() const { return _linkedChildren.get(); }

    bool IsExecutionDelayed() const override { return true; }

    using ABaseViewBehaviour::OnHideView;
    using ABaseViewBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;
    // Goes on where the same token stopped; another token starts again from the first child. Returns
    // with completed false once the token's budget is spent; the caller calls again (next frame, say).
    void OnShowView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) override;
    void OnHideView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) override;

    void SendGameEvent_Internal(std::string_view eventID, const ObjectValue& param) override;

    template <class V>
    void Fields(V& v) {
        v("ManualChildViewBehaviours", _manualChildViewBehaviours);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShowInternal() override;
    void OnHideInternal() override;

    // Links the manual children, once.
    void Init();
    virtual bool LinkViewBehaviorInternal(ABaseViewBehaviour* view);

private:
    void OnChildDestroyed(ABaseViewBehaviour& child);
    // The plain show or hide: like a plain view without children, else through the propagation.
    void ChangeVisibility(bool show, BaseParentViewBehaviour* parentView);
    void Propagate(bool show, BaseParentViewBehaviour* parentView);
    void PropagateSliced(bool show, BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed);

    ViewList _manualChildViewBehaviours;
    std::unique_ptr<ViewList> _linkedChildren;
    std::uint64_t _currentToken = 0; // the identity of the token being resumed; 0 for none
    int _currentIndex = 0;
    bool _initialised = false;
    bool _stateChangeInProgress = false;
};

} // namespace quarnis
