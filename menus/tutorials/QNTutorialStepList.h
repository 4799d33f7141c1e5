#pragma once
// The game's tutorial: a step list asset of the game's steps.

#include "menus/tutorials/QNTutorialStep.h"

#include "view/tutorials/ATutorialStepListOf.h"

namespace quarnis {

class QNTutorialStepList : public ATutorialStepListOf<QNTutorialStep> {};

} // namespace quarnis
