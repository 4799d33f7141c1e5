#pragma once
// A switch stat: its default combined with every owner's bool modifier, by "and" (All) or "or" (Any).
// So with Any a default of true cannot be switched off, and with All a default of false cannot be
// switched on.

#include "combat/units/ADynamicAttribute.h"
#include "combat/units/AModifierItem.h"
#include "combat/units/ModifierLists.h"

#include "base/runtime/EnumReflection.h"
#include "engine/render/DataCheck.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarnis {

enum class BoolAttributeEvaluation : std::int32_t { All = 0, Any = 1 };
PLATFORM_REFLECT_ENUM(BoolAttributeEvaluation, All, Any);

class BoolDynamicAttribute : public ADynamicAttribute {
public:
    bool CurrentValue() const { return _currentValue; }
    operator bool() const { return _currentValue; }

    void Refresh() override;
    void Clear() override;

    // Replaces the value of the owner's item, in its place, or appends one; refreshes either way.
    void SetModifier(std::string_view id, bool value);
    // Every item of the owner; refreshes even when there was none.
    void RemoveModifier(std::string_view id);
    // False and false without an item of the owner.
    bool TryGetModifier(std::string_view id, bool& value) const;

    template <class V>
    void Fields(V& v) {
        ADynamicAttribute::Fields(v);
        v("defaultValue", defaultValue);
        v("evaluation", evaluation);
        if (evaluation != BoolAttributeEvaluation::All && evaluation != BoolAttributeEvaluation::Any)
            engine::RefuseData(v, "evaluation", "neither All (0) nor Any (1)");
    }

protected:
    bool defaultValue = false;
    BoolAttributeEvaluation evaluation = BoolAttributeEvaluation::Any;

private:
    std::vector<BoolModifierItem> _modifiers;
    ModifierLists::SpareKeys _spareKeys;
    bool _currentValue = false;
};

} // namespace quarnis
