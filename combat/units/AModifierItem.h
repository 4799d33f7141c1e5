#pragma once
// One owner's modifier of a stat: the owner's key and the value it contributes. The integer, float and
// bool items are small enough to share this file.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quarnis {

class AModifierItem {
public:
    const std::string& ID() const { return id; }
    // Leaves the key empty: the lists keep a cleared item's key storage for the next one.
    std::string TakeID() { return std::move(id); }

protected:
    explicit AModifierItem(std::string modifierId) : id(std::move(modifierId)) {}

    std::string id;
};

template <class T>
class ModifierItemOf : public AModifierItem {
public:
    ModifierItemOf(std::string modifierId, T modifierValue)
        : AModifierItem(std::move(modifierId)), value(modifierValue) {}

    T Value() const { return value; }
    void SetValue(T newValue) { value = newValue; }

private:
    T value;
};

using IntModifierItem = ModifierItemOf<std::int32_t>;
using FloatModifierItem = ModifierItemOf<float>;
using BoolModifierItem = ModifierItemOf<bool>;

} // namespace quarnis
