#pragma once
// A projectile's trail renderers by object name.

#include "combat/units/ListSerializedDictionary.h"
#include "combat/units/TrailRendererInfo.h"

#include <string>

namespace quarnis {

class TrailRendererDictionary : public ListSerializedDictionary<std::string, TrailRendererInfo> {};

} // namespace quarnis
