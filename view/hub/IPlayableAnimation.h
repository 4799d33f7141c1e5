#pragma once
// An animation component the UI hub plays where a skill was chosen. The effects framework's transform
// animator implements it.

namespace quarnis {

class IPlayableAnimation {
public:
    virtual ~IPlayableAnimation() = default;
    virtual void Play() = 0;
};

} // namespace quarnis
