/*
 * Builds a fresh sequence from the segment list for the target the caller passes, and answers
 * whether a target fits the declared type. The preset keeps no built sequence; `_building` is the
 * one member a build changes.
 */
#include "view/tweens/TweenAnimationPreset.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>
#include <string>
#include <typeindex>

namespace quarnis {

ENGINE_REGISTER_TYPE(TweenAnimationPreset, "Vanto.Tweens.TweenAnimationPreset", "Vanto", engine::Asset);

namespace {

// Clears the in-progress mark however the build ends.
struct BuildingMark {
    explicit BuildingMark(bool& flag) : flag(flag) { flag = true; }
    ~BuildingMark() { flag = false; }
    bool& flag;
};

} // namespace

bool TweenAnimationPreset::TryGetTween(engine::Object* context, platform::tween::Tween& tween) const {
    if (!engine::IsAlive(context)) return false;
    // If preset A has a segment that builds B, and B one that builds A, the second call on A finds
    // the mark set and throws; the catch blocks of B and the first A then kill their partial
    // sequences.
    if (_building) {
        std::string message = "The tween preset '";
        message += Path().empty() ? Name() : Path();
        message += "' contains itself";
        throw std::logic_error(message);
    }
    // Made after the check, so a refused inner call does not clear the outer call's mark.
    BuildingMark mark(_building);
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    try {
        for (const auto& segment : _Sequence) {
            if (segment) segment->AddToSequence(sequence, context);
        }
    } catch (...) {
        sequence.Kill();
        throw;
    }
    // Written only on success, so the caller's tween is untouched on false or a throw.
    tween = sequence;
    return true;
}

bool TweenAnimationPreset::IsValidFor(const engine::Object* target) const {
    const base::runtime::TypeInfo* type = _TargetType.Type();
    if (type == nullptr || target == nullptr) return false;
    return base::runtime::TypeCatalogue::IsAssignableFrom(type->Type(), std::type_index(typeid(*target)));
}

bool TweenAnimationPreset::IsValidFor(const base::runtime::TypeInfo* type) const {
    const base::runtime::TypeInfo* own = _TargetType.Type();
    return own != nullptr && type != nullptr &&
           base::runtime::TypeCatalogue::IsAssignableFrom(own->Type(), type->Type());
}

} // namespace quarnis
