#pragma once
// What can hold sequencer actions: a sequence and a sequencer (which forwards to its main sequence).
// A track is a named sub-sequence, addressed by a dot-separated path ("a.b"); an empty track means
// the container's own list.

#include <memory>
#include <string_view>
#include <vector>

namespace quarnis {

class ASequenceAction;
class Sequence;

using SequenceActionPtr = std::shared_ptr<ASequenceAction>;

class ISequenceContainer {
public:
    virtual ~ISequenceContainer() = default;

    virtual void Append(const SequenceActionPtr& action, std::string_view track = {}) = 0;
    virtual void Append(const std::vector<SequenceActionPtr>& actions, std::string_view track = {}) = 0;
    // At the front, or second when `afterPlayingAction` and the first one is playing.
    virtual void Prepend(const SequenceActionPtr& action, std::string_view track = {},
                         bool afterPlayingAction = false) = 0;
    virtual void Prepend(const std::vector<SequenceActionPtr>& actions, std::string_view track = {},
                         bool afterPlayingAction = false) = 0;
    // One level of tracks, by exact name.
    virtual bool ContainsTrackSequence(std::string_view track) const = 0;
    virtual Sequence* GetTrackSequence(std::string_view track) const = 0;
    virtual ASequenceAction* GetSequenceAction(int id, bool recursive) const = 0;
    virtual ASequenceAction* GetSequenceAction(std::string_view stringID, bool recursive) const = 0;
    // Compared by address.
    virtual ASequenceAction* GetSequenceAction(const void* objectID, bool recursive) const = 0;
    // A string literal is a string id, not an object id.
    ASequenceAction* GetSequenceAction(const char* stringID, bool recursive) const {
        return GetSequenceAction(std::string_view(stringID), recursive);
    }
};

} // namespace quarnis
