#include "view/windows/ABaseWindowBehaviour.h"

#include "view/windows/CloseWindowEvent.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseWindowBehaviour, "Vanto.Windows.ABaseWindowBehaviour", "Vanto", ABaseViewBehaviour);

void ABaseWindowBehaviour::CloseWindow(bool immediately, const ObjectValue& result) {
    // Its own handler first, then up the tree.
    SendGameEvent_Internal(CloseWindowEvent::EventName, ObjectValue::Of(CloseWindowEvent(immediately, result)));
}

} // namespace quarnis
