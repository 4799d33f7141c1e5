#pragma once
// Ties one UI element to one visual id, so that a currency display can recolour or re-sprite the
// element for the currency it shows. Two presets are equal when they update the same element.

#include <cstddef>
#include <functional>

namespace quarnis {

template <class TObject, class TVisualID>
class CurrencyVisualSwitchPreset {
public:
    CurrencyVisualSwitchPreset() = default;
    CurrencyVisualSwitchPreset(TObject updatedObject, TVisualID visualId, bool enabled)
        : enabled(enabled), updatedObject(std::move(updatedObject)), visualId(std::move(visualId)) {}

    bool Enabled() const { return enabled; }
    const TObject& UpdatedObject() const { return updatedObject; }
    const TVisualID& VisualId() const { return visualId; }

    // Enabled and VisualId are not compared.
    bool Equals(const CurrencyVisualSwitchPreset& other) const { return updatedObject == other.updatedObject; }
    friend bool operator==(const CurrencyVisualSwitchPreset& a, const CurrencyVisualSwitchPreset& b) {
        return a.Equals(b);
    }
    // 0 without an element.
    std::size_t GetHashCode() const { return updatedObject == TObject{} ? 0 : std::hash<TObject>{}(updatedObject); }

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("updatedObject", updatedObject);
        v("visualId", visualId);
    }

private:
    bool enabled = true;
    TObject updatedObject{};
    TVisualID visualId{};
};

} // namespace quarnis

template <class TObject, class TVisualID>
struct std::hash<quarnis::CurrencyVisualSwitchPreset<TObject, TVisualID>> {
    std::size_t operator()(const quarnis::CurrencyVisualSwitchPreset<TObject, TVisualID>& preset) const noexcept {
        return preset.GetHashCode();
    }
};
