#pragma once
// Refuses an ease read from data that is not one of the tween library's kinds, naming the field.

#include "engine/render/DataCheck.h"
#include "platform/tween/Ease.h"

#include <string_view>

namespace quarnis {

template <class V>
void CheckEaseField(V& v, std::string_view field, platform::tween::Ease ease) {
    if (!platform::tween::IsValidEase(static_cast<int>(ease))) engine::RefuseData(v, field, "unknown ease");
}

} // namespace quarnis
