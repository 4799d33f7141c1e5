#pragma once
// The lighting settings a mesh renderer keeps for the game to set and read. Nothing here is lit, so
// they change nothing drawn.

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
PLATFORM_REFLECT_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);

enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
PLATFORM_REFLECT_ENUM(LightProbeUsage, Off, BlendProbes, UseProxyVolume, CustomProvided);

enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };
PLATFORM_REFLECT_ENUM(ReflectionProbeUsage, Off, BlendProbes, BlendProbesAndSkybox, Simple);

} // namespace engine
