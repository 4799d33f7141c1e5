#pragma once
// Whether the tutorials service counts a completion flag done; false without a flag, an identifier or
// a service.

#include "view/tutorials/TutorialFlag.h"

#include "persistence/conditions/ABoolCondition.h"

#include <memory>

namespace quarnis {

class IsTutorialFlagCompleted : public ABoolCondition {
public:
    std::shared_ptr<TutorialFlag> Flag;

    bool GetValue() override;

    template <class V>
    void Fields(V& v) {
        ABoolCondition::Fields(v);
        v("Flag", Flag);
    }
};

} // namespace quarnis
