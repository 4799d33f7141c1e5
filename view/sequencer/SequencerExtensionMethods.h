#pragma once
// Wraps a callback in a callback action with a time delay and adds it to any container.

#include "view/sequencer/ISequenceContainer.h"

#include <functional>
#include <string_view>

namespace quarnis {

class SequencerExtensionMethods {
public:
    static void Append(ISequenceContainer& container, std::function<void()> callback, float delay = 0.0f,
                       std::string_view track = {});
    static void Prepend(ISequenceContainer& container, std::function<void()> callback, float delay = 0.0f,
                        bool afterPlayingAction = false, std::string_view track = {});
};

} // namespace quarnis
