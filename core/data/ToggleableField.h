#pragma once
// An optional designer-set value: the value and an on/off switch, both stored, so a slot can be
// switched off while its value stays. Fields compare by identity only (no equality of their own).

#include <utility>

namespace quarnis::Vanto::DataStructures {

template <class T>
class ToggleableField {
public:
    ToggleableField() = default;
    ToggleableField(T field, bool isToggled) : _isToggled(isToggled), _field(std::move(field)) {}

    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool value) { _isToggled = value; }
    const T& Field() const { return _field; }
    T& Field() { return _field; }
    void SetField(T value) { _field = std::move(value); }

    // The stored value, whatever the switch says (see ToggleableFieldExtensions::EvaluateField).
    operator const T&() const { return _field; }

    template <class V>
    void Fields(V& v) {
        v("isToggled", _isToggled);
        v("field", _field);
    }

private:
    bool _isToggled = true;
    T _field{};
};

} // namespace quarnis::Vanto::DataStructures
