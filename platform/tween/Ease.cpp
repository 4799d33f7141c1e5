#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::tween {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = kPi * 2.0;

// The square root the circular eases take, held at 0 instead of NaN past their ends.
double Root(double x) { return std::sqrt(std::max(0.0, x)); }

double OutBounce(double t, double d) {
    if ((t /= d) < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double InBounce(double t, double d) { return 1.0 - OutBounce(d - t, d); }

// The elastic eases' amplitude, period and phase: the standard equations' defaults and rule that an
// amplitude below 1 counts as 1 (and then starts the wave at a quarter period).
struct Elastic {
    double a;
    double p;
    double s;
};
Elastic ElasticOf(double d, double amplitude, double period, double defaultPeriod) {
    const double p = period == 0.0 ? d * defaultPeriod : period;
    if (amplitude < 1.0) return {1.0, p, p / 4.0};
    return {amplitude, p, p / kTwoPi * std::asin(1.0 / amplitude)};
}

double InElastic(double t, double d, double amplitude, double period) {
    if (t == 0.0) return 0.0;
    if ((t /= d) == 1.0) return 1.0;
    const Elastic e = ElasticOf(d, amplitude, period, 0.3);
    t -= 1.0;
    return -(e.a * std::pow(2.0, 10.0 * t) * std::sin((t * d - e.s) * kTwoPi / e.p));
}
double OutElastic(double t, double d, double amplitude, double period) {
    if (t == 0.0) return 0.0;
    if ((t /= d) == 1.0) return 1.0;
    const Elastic e = ElasticOf(d, amplitude, period, 0.3);
    return e.a * std::pow(2.0, -10.0 * t) * std::sin((t * d - e.s) * kTwoPi / e.p) + 1.0;
}
double InOutElastic(double t, double d, double amplitude, double period) {
    if (t == 0.0) return 0.0;
    if ((t /= d * 0.5) == 2.0) return 1.0;
    const Elastic e = ElasticOf(d, amplitude, period, 0.3 * 1.5);
    t -= 1.0;
    if (t < 0.0) return -0.5 * (e.a * std::pow(2.0, 10.0 * t) * std::sin((t * d - e.s) * kTwoPi / e.p));
    return e.a * std::pow(2.0, -10.0 * t) * std::sin((t * d - e.s) * kTwoPi / e.p) * 0.5 + 1.0;
}

// The flash eases. The value flashes `count` times between the start and the end: rise, fall, rise,
// ..., rise, 2 × count - 1 legs of equal length, so it always ends on 1. `power` sets how deep the
// falls go: 0 all the way back to 0; above 0 the lows climb toward 1 as the flashes go on (the flash
// fades out: fall j of n reaches power × j / n); below 0 the early falls are shallow and the later ones
// deeper (fall j reaches -power × (n - j) / n). The In, Out and InOut forms bend the time first with
// the quadratic eases, so the flashes crowd toward the end, the start, or both ends. Before its start
// a flash is 0 and after its end 1.
double FlashEase(double x, double count, double power, int form) {
    if (!(x > 0.0)) return 0.0;
    if (x >= 1.0) return 1.0;
    switch (form) {
    case 1: x = x * x; break;
    case 2: x = 1.0 - (1.0 - x) * (1.0 - x); break;
    case 3: x = x < 0.5 ? 2.0 * x * x : 1.0 - 2.0 * (1.0 - x) * (1.0 - x); break;
    default: break;
    }
    const int n = std::max(1, static_cast<int>(std::lround(std::isfinite(count) ? count : 1.0)));
    const double p = std::clamp(std::isfinite(power) ? power : 0.0, -1.0, 1.0);
    const auto low = [n, p](int j) { // the bottom of fall j, j = 1 .. n - 1 (0: the start)
        if (j == 0) return 0.0;
        return p >= 0.0 ? p * j / n : -p * (n - j) / n;
    };
    const int legs = 2 * n - 1;
    const double at = x * legs;
    const int leg = std::min(legs - 1, static_cast<int>(at));
    const double u = at - leg;
    if (leg % 2 == 0) {
        const double from = low(leg / 2);
        return from + (1.0 - from) * u;
    }
    const double to = low((leg + 1) / 2);
    return 1.0 + (to - 1.0) * u;
}

} // namespace

float Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
    if (!IsValidEase(static_cast<int>(ease)))
        throw std::out_of_range("Unknown ease " + std::to_string(static_cast<int>(ease)));
    if (!(duration > 0.0f)) return 1.0f;
    double t = time;
    const double d = duration;
    const double s = overshoot;
    double r = 0.0;
    switch (ease == Ease::Unset ? kDefaultEase : ease) {
    case Ease::Unset:
    case Ease::Linear: r = t / d; break;
    case Ease::InSine: r = -std::cos(t / d * kHalfPi) + 1.0; break;
    case Ease::OutSine: r = std::sin(t / d * kHalfPi); break;
    case Ease::InOutSine: r = -0.5 * (std::cos(kPi * t / d) - 1.0); break;
    case Ease::InQuad:
        t /= d;
        r = t * t;
        break;
    case Ease::OutQuad:
        t /= d;
        r = -t * (t - 2.0);
        break;
    case Ease::InOutQuad:
        t /= d * 0.5;
        r = t < 1.0 ? 0.5 * t * t : -0.5 * ((t - 1.0) * (t - 3.0) - 1.0);
        break;
    case Ease::InCubic:
        t /= d;
        r = t * t * t;
        break;
    case Ease::OutCubic:
        t = t / d - 1.0;
        r = t * t * t + 1.0;
        break;
    case Ease::InOutCubic:
        t /= d * 0.5;
        r = t < 1.0 ? 0.5 * t * t * t : 0.5 * ((t - 2.0) * (t - 2.0) * (t - 2.0) + 2.0);
        break;
    case Ease::InQuart:
        t /= d;
        r = t * t * t * t;
        break;
    case Ease::OutQuart:
        t = t / d - 1.0;
        r = -(t * t * t * t - 1.0);
        break;
    case Ease::InOutQuart:
        t /= d * 0.5;
        if (t < 1.0) {
            r = 0.5 * t * t * t * t;
        } else {
            t -= 2.0;
            r = -0.5 * (t * t * t * t - 2.0);
        }
        break;
    case Ease::InQuint:
        t /= d;
        r = t * t * t * t * t;
        break;
    case Ease::OutQuint:
        t = t / d - 1.0;
        r = t * t * t * t * t + 1.0;
        break;
    case Ease::InOutQuint:
        t /= d * 0.5;
        if (t < 1.0) {
            r = 0.5 * t * t * t * t * t;
        } else {
            t -= 2.0;
            r = 0.5 * (t * t * t * t * t + 2.0);
        }
        break;
    case Ease::InExpo: r = t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t / d - 1.0)); break;
    case Ease::OutExpo: r = t == d ? 1.0 : -std::pow(2.0, -10.0 * t / d) + 1.0; break;
    case Ease::InOutExpo:
        if (t == 0.0) {
            r = 0.0;
        } else if (t == d) {
            r = 1.0;
        } else if ((t /= d * 0.5) < 1.0) {
            r = 0.5 * std::pow(2.0, 10.0 * (t - 1.0));
        } else {
            r = 0.5 * (-std::pow(2.0, -10.0 * (t - 1.0)) + 2.0);
        }
        break;
    case Ease::InCirc:
        t /= d;
        r = -(Root(1.0 - t * t) - 1.0);
        break;
    case Ease::OutCirc:
        t = t / d - 1.0;
        r = Root(1.0 - t * t);
        break;
    case Ease::InOutCirc:
        t /= d * 0.5;
        if (t < 1.0) {
            r = -0.5 * (Root(1.0 - t * t) - 1.0);
        } else {
            t -= 2.0;
            r = 0.5 * (Root(1.0 - t * t) + 1.0);
        }
        break;
    case Ease::InElastic: r = InElastic(t, d, s, period); break;
    case Ease::OutElastic: r = OutElastic(t, d, s, period); break;
    case Ease::InOutElastic: r = InOutElastic(t, d, s, period); break;
    case Ease::InBack:
        t /= d;
        r = t * t * ((s + 1.0) * t - s);
        break;
    case Ease::OutBack:
        t = t / d - 1.0;
        r = t * t * ((s + 1.0) * t + s) + 1.0;
        break;
    case Ease::InOutBack: {
        const double s2 = s * 1.525;
        t /= d * 0.5;
        if (t < 1.0) {
            r = 0.5 * (t * t * ((s2 + 1.0) * t - s2));
        } else {
            t -= 2.0;
            r = 0.5 * (t * t * ((s2 + 1.0) * t + s2) + 2.0);
        }
        break;
    }
    case Ease::InBounce: r = InBounce(t, d); break;
    case Ease::OutBounce: r = OutBounce(t, d); break;
    case Ease::InOutBounce: r = t < d * 0.5 ? InBounce(t * 2.0, d) * 0.5 : OutBounce(t * 2.0 - d, d) * 0.5 + 0.5; break;
    case Ease::Flash: r = FlashEase(t / d, s, period, 0); break;
    case Ease::InFlash: r = FlashEase(t / d, s, period, 1); break;
    case Ease::OutFlash: r = FlashEase(t / d, s, period, 2); break;
    case Ease::InOutFlash: r = FlashEase(t / d, s, period, 3); break;
    }
    return static_cast<float>(r);
}

} // namespace platform::tween
