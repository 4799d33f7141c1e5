/*
 * Sorts event states into overlapping groups, each built on the narrower one: IsAvailable on
 * IsUnlocked, and that on IsPassed, so a state added to IsPassed joins all three.
 */
#pragma once
// The state of an event, and how the events screen groups the states.

namespace quarnis {

enum class EventState {
    Undefined = 0,
    Error = 1,
    Unavailable = 2,
    Locked = 3,
    Done = 4,
    Ready = 5,
    AdReady = 6,
    AfterAdReady = 7,
    RarePurchaseReady = 8,
};

class EventStateExtensions {
public:
    static bool IsPassed(EventState state) {
        return state == EventState::Done || state == EventState::AdReady || state == EventState::AfterAdReady ||
               state == EventState::RarePurchaseReady;
    }
    static bool IsUnlocked(EventState state) { return state == EventState::Ready || IsPassed(state); }
    // The exact opposite of IsAvailable for the values above; a new state belongs in one of the
    // two.
    static bool IsHidden(EventState state) {
        return state == EventState::Undefined || state == EventState::Error || state == EventState::Unavailable;
    }
    static bool IsAvailable(EventState state) { return state == EventState::Locked || IsUnlocked(state); }
    // Unavailable counts as generated although it is hidden.
    static bool IsGenerated(EventState state) { return state != EventState::Undefined && state != EventState::Error; }
};

} // namespace quarnis
