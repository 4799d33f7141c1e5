#pragma once
// What a change of a pocket's real balance returns: the change and the pocket, so that the displayed
// balance can follow later, at once (ApplyToDisplayValue) or through the fly-in (Animate). A value
// record: copies are interchangeable, and each application adds the delta again. An invalid entry
// has no pocket and does nothing; neither does any entry once its pocket is disposed.
//
// Instantiated with ACurrencyPocketOf.h, which includes this header.

#include "economy/currencies/CurrencyAnimatedChange.h"

#include "economy/records/CurrencyChange.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace quarnis {

template <class T>
class ACurrencyPocketOf;

template <class T>
class CurrencyPocketChangeEntry final : public IUpdateCurrencyDisplayValue {
public:
    CurrencyPocketChangeEntry(quarnis::CurrencyChange<T> currencyChange,
                              std::shared_ptr<ACurrencyPocketOf<T>> currencyPocket)
        : CurrencyPocketChangeEntry(true, currencyChange, std::move(currencyPocket)) {}

    static CurrencyPocketChangeEntry GetInvalid() { return CurrencyPocketChangeEntry(false, {}, nullptr); }

    const quarnis::CurrencyChange<T>& CurrencyChange() const { return _currencyChange; }
    const std::shared_ptr<ACurrencyPocketOf<T>>& TypedPocket() const { return _currencyPocket; }
    ACurrencyPocket* CurrencyPocket() const override { return _currencyPocket.get(); }
    bool IsValid() const override { return _isValid; }

    void ApplyToDisplayValue() override {
        if (_isValid && _currencyPocket) _currencyPocket->ApplyChangeToDisplayValue(_currencyChange);
    }
    void Animate(std::optional<engine::Vector3> fromPosition, float delay) override {
        if (!_isValid || !_currencyPocket) return;
        auto* signal = _currencyPocket->SignalOnCurrencyAnimateChange();
        if (signal)
            signal->Dispatch(_currencyPocket.get(), CurrencyAnimatedChange<T>(_currencyChange, fromPosition, delay));
    }
    void Animate(const engine::Transform* transform, float delay) override {
        if (!engine::IsAlive(transform)) throw std::invalid_argument("Value cannot be null. (Parameter 'transform')");
        Animate(std::optional<engine::Vector3>(transform->Position()), delay);
    }
    void Animate(const engine::Component* component, float delay) override {
        if (!engine::IsAlive(component)) throw std::invalid_argument("Value cannot be null. (Parameter 'component')");
        Animate(std::optional<engine::Vector3>(component->GetTransform()->Position()), delay);
    }
    void Animate(const engine::SceneObject* sceneObject, float delay) override {
        if (!engine::IsAlive(sceneObject))
            throw std::invalid_argument("Value cannot be null. (Parameter 'sceneObject')");
        Animate(std::optional<engine::Vector3>(sceneObject->GetTransform()->Position()), delay);
    }

private:
    CurrencyPocketChangeEntry(bool isValid, quarnis::CurrencyChange<T> currencyChange,
                              std::shared_ptr<ACurrencyPocketOf<T>> currencyPocket)
        : _isValid(isValid), _currencyChange(currencyChange), _currencyPocket(std::move(currencyPocket)) {}

    bool _isValid;
    quarnis::CurrencyChange<T> _currencyChange;
    std::shared_ptr<ACurrencyPocketOf<T>> _currencyPocket;
};

} // namespace quarnis
