/*
 * Puts the shared easing and delay settings on a tween, and derives an action's display name from
 * its class name. ATweenObjectActionOf calls ApplySettings on each tween it has built and kills
 * that tween if the settings are refused. The ease type decides whether the curve or the ease is
 * used, and the ease in turn decides which of the number settings count.
 */
#include "view/tweens/ATweenObjectAction.h"

#include "core/extensions/StringExtensions.h"
#include "engine/assets/DescribedTypeOf.h"
#include "view/tweens/OutOfRange.h"

#include <string_view>
#include <typeindex>

namespace quarnis {

PLATFORM_REGISTER_TYPE(ATweenObjectAction, "Vanto.Tweens.ATweenObjectAction", "Vanto");

namespace {

using platform::tween::Ease;

bool IsElastic(Ease e) { return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic; }
bool IsBack(Ease e) { return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack; }
bool IsFlash(Ease e) { return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash; }

} // namespace

// The straight line from (0, 0) to (1, 1): easing by the default curve is linear.
ATweenObjectAction::ATweenObjectAction() : _Curve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

void ATweenObjectAction::ApplySettings(platform::tween::Tween& tween) const {
    // A zero duration skips the checks along with the ease, so a bad ease value throws only for
    // other durations. The delay is set either way.
    if (_Duration != 0.0f) {
        switch (_EaseType) {
        case EaseType::AnimationCurve: tween.SetEase(_Curve); break;
        case EaseType::Ease:
            // Tested before the families below, so an unknown value never reaches SetEase.
            if (!platform::tween::IsValidEase(static_cast<int>(_Ease))) ThrowOutOfRange("_Ease");
            if (IsElastic(_Ease)) {
                tween.SetEase(_Ease, _Amplitude, _Period);
            } else if (IsBack(_Ease)) {
                tween.SetEase(_Ease, _Overshoot);
            } else if (IsFlash(_Ease)) {
                // Flash eases use the same three-argument form as elastic ones, hence the cast of
                // the count.
                tween.SetEase(_Ease, static_cast<float>(_Count), _Power);
            } else {
                tween.SetEase(_Ease);
            }
            break;
        default: ThrowOutOfRange("_EaseType");
        }
    }
    tween.SetDelay(_Delay);
}

std::string ATweenObjectAction::ToString() const {
    const base::runtime::TypeInfo* type = base::runtime::TypeCatalogue::Find(std::type_index(typeid(*this)));
    std::string_view name = type ? std::string_view(type->Name()) : std::string_view("ATweenObjectAction");
    constexpr std::string_view suffix = "TweenAction";
    // The length test must come first: for a shorter name the unsigned subtraction would wrap
    // round and substr would throw.
    if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
        name.remove_suffix(suffix.size());
    return StringExtensions::Nicify(name);
}

} // namespace quarnis
