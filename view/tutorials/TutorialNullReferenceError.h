#pragma once
// A step's target that resolves to nothing, or a reference that is missing. The step entry catches only
// this error and finishes the step, so a step whose targets are gone is skipped.

#include <stdexcept>
#include <string>

namespace quarnis {

class TutorialNullReferenceError : public std::logic_error {
public:
    explicit TutorialNullReferenceError(const std::string& name) : std::logic_error(name) {}
};

} // namespace quarnis
