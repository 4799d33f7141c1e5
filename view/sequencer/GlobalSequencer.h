#pragma once
// The one sequencer registered for all code as the service IGlobalSequencer and advanced every frame
// by the global game object.

#include "view/sequencer/ISequenceContainer.h"
#include "view/sequencer/ISequencer.h"
#include "view/sequencer/Sequencer.h"

namespace quarnis {

class IGlobalSequencer : public virtual ISequencer, public virtual ISequenceContainer {};

class GlobalSequencer : public Sequencer, public IGlobalSequencer {};

} // namespace quarnis
