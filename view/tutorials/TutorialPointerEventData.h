#pragma once
// The pointer events the tutorial sends on its own (the forwarded taps of a click step), told apart from
// the event system's by their type.

#include "engine/ui/PointerEventData.h"

namespace quarnis {

class TutorialPointerEventData : public engine::PointerEventData {
public:
    using engine::PointerEventData::PointerEventData;
};

} // namespace quarnis
