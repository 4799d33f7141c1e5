#pragma once
// The button the scripted player taps on the open windows: the first card of the level-up window once
// it can be clicked, the resume of an interrupted run (the menus' questions count as showing windows
// too), the send of the rate window without a star (no store page) and the registration's not now, the
// new chapter window's close, the energy window's gem refill when the gems pay for it (else its close),
// the lucky wheel's free spin and then its close, the daily reward due and then its close, the offline
// earnings' claim while they can be claimed and then their close, the claim window's reveal and its
// Collect (never its double-reward video), a timed chest's start, claim or open-now for a few gems (else
// its close), the close of the battle-pass and
// limited-offer popups (nothing is bought), the decline of the reinforcement and revive windows, and in
// the after-level window its double-reward video (once per opening, unless told to skip it), then its
// close; the after-event window's close once its loot is revealed. Before those, at start-up, the
// consent questions: the terms are accepted and personalised adverts declined; and an advert on screen
// is closed once it has run to its end. A window counts while it is opened, interactive and has the
// focus; a button while it is active and interactable.

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class WindowAnswers {
public:
    struct Options {
        // False leaves the revive window alone, for its countdown to decline.
        bool declineRevive = true;
        // False closes the after-level window without its video.
        bool watchAfterLevelVideo = true;
    };
    // What the player remembers between taps: the after-level window whose video it tapped.
    struct Memory {
        const void* videoTappedIn = nullptr;
        // The screens have loaded: the consent step is over, and no consent popup is searched for.
        bool screensSeen = false;
    };

    // The button to tap now, or null when no window waits for an answer that can be given yet.
    static engine::Button* Find(const Options& options, Memory& memory);
    static engine::Button* Find(const Options& options) {
        Memory memory;
        return Find(options, memory);
    }
    static engine::Button* Find() { return Find(Options{}); }
    // Whether one of those windows is showing (opening, opened or closing): the character is then left
    // alone.
    static bool AnyShowing(Memory& memory);
    static bool AnyShowing() {
        Memory memory;
        return AnyShowing(memory);
    }
    // Whether an advert is on screen: it lies over everything else, a tutorial's overlay too.
    static bool AdvertShowing();
};

} // namespace quarnis::autoplay
