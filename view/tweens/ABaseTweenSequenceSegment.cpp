/*
 * Joins a built tween to a sequence in the way the settings ask, and words those settings for
 * display. Derived segments build the tween and hand it to AddToSequence, which passes it on or
 * kills it. The insertion position counts for Insert alone.
 */
#include "view/tweens/ABaseTweenSequenceSegment.h"

#include "base/runtime/TypeCatalogue.h"
#include "view/tweens/OutOfRange.h"

#include <charconv>

namespace quarnis {

PLATFORM_REGISTER_TYPE(ABaseTweenSequenceSegment, "Vanto.Tweens.ABaseTweenSequenceSegment", "Vanto",
                       IBaseTweenSequenceSegment);

void ABaseTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence, platform::tween::Tween tween) const {
    if (!tween.IsActive()) return;
    switch (_Operation) {
    case AdditionOperation::Append: sequence.Append(tween); return;
    case AdditionOperation::Prepend: sequence.Prepend(tween); return;
    case AdditionOperation::Insert: sequence.Insert(_InsertionPosition, tween); return;
    case AdditionOperation::Join: sequence.Join(tween); return;
    }
    // Reached only by a value outside the enum, since each listed case returns.
    tween.Kill();
    ThrowOutOfRange("_Operation");
}

std::string ABaseTweenSequenceSegment::ToString() const {
    // An unlisted value has no name and is shown as its number, such as "7".
    const std::string_view name = base::runtime::EnumName(_Operation);
    std::string text(name.empty() ? std::to_string(static_cast<int>(_Operation)) : std::string(name));
    if (_Operation != AdditionOperation::Insert) return text;
    char number[32];
    const auto result = std::to_chars(number, number + sizeof number, _InsertionPosition);
    text += " (";
    // to_chars writes no terminating null, so result.ptr marks the end; 2.0 gives "Insert (2s)".
    text.append(number, result.ptr);
    text += "s)";
    return text;
}

} // namespace quarnis
