#pragma once
// Marks its completion flag through the tutorials service; nothing without a flag, an identifier or a
// service.

#include "view/tutorials/ATutorialAction.h"
#include "view/tutorials/TutorialFlag.h"

#include <memory>

namespace quarnis {

class MarkTutorialFlagCompleted : public ATutorialAction {
public:
    std::shared_ptr<TutorialFlag> Flag;

    void Execute() override;

    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
    }
};

} // namespace quarnis
