#pragma once
// One section of the shop page: its tab id and an optional condition for being shown.

#include "view/behaviours/AViewBehaviour.h"

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <string>

namespace quarnis {

class ShopTabViewItem : public AViewBehaviour {
public:
    std::string tabID;
    std::shared_ptr<ICondition> visibleCondition;

    const std::string& TabID() const { return tabID; }
    // True without a condition.
    bool EvaluateCondition() const { return !visibleCondition || visibleCondition->Evaluate(); }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("tabID", tabID);
        v("visibleCondition", visibleCondition);
    }
};

} // namespace quarnis
