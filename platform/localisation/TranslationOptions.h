#pragma once
// The three switches of a translation: the right-to-left correction (for right-to-left languages),
// whether numbers are left out of that correction, and whether the "{[name]}" parameters are filled,
// from the parameter sources of a scene object when one is given.

namespace engine {
class SceneObject;
}

namespace platform::localisation {

struct TranslationOptions {
    bool FixRightToLeft = true;
    bool IgnoreNumbersInRightToLeft = true;
    bool ApplyParameters = true;
    const engine::SceneObject* ParametersRoot = nullptr;
};

} // namespace platform::localisation
