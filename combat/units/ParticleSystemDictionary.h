#pragma once
// A projectile's particle systems by object name.

#include "combat/units/ListSerializedDictionary.h"
#include "combat/units/ParticleSystemInfo.h"

#include <string>

namespace quarnis {

class ParticleSystemDictionary : public ListSerializedDictionary<std::string, ParticleSystemInfo> {};

} // namespace quarnis
