#pragma once
// A view that publishes its own visibility through its identifier asset.

#include "view/views/ViewIdentifier.h"

#include "view/behaviours/AViewBehaviour.h"

#include <memory>

namespace quarnis {

class ViewStateNotifier : public AViewBehaviour {
public:
    std::shared_ptr<ViewIdentifier> identifier;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("identifier", identifier);
    }

protected:
    void OnShow() override;
    void OnHide() override;
};

} // namespace quarnis
