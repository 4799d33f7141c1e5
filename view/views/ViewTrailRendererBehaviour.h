#pragma once
// Enables the trail renderer of its object while its parent shows it.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/render/TrailRenderer.h"

namespace quarnis {

class ViewTrailRendererBehaviour : public ViewComponentBehaviourOf<engine::TrailRenderer> {};

} // namespace quarnis
