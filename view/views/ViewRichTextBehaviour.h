#pragma once
// Enables the rich-text label of its object while its parent shows it.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class ViewRichTextBehaviour : public ViewComponentBehaviourOf<engine::RichTextLabel> {};

} // namespace quarnis
