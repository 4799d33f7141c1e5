#pragma once
// An advert of the mediation stand-in on screen: a canvas drawn over every other canvas with a
// full-screen panel that takes all input, a title, a bar that fills over the advert's length and a
// close button. It counts the engine's unscaled time, never the wall clock, so a paused game (time
// scale 0) still plays the advert. At the end it reports once; the close button (or the self-close
// the script asks for) reports with whether the end was reached, then the overlay removes itself.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::sdk::ads {

class AdvertOverlay : public engine::ScriptBehaviour {
public:
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 32000;

    using EndCallback = std::function<void()>;
    using CloseCallback = std::function<void(bool reachedEnd)>;

    // A new overlay, kept across scene loads. `selfCloseAt` closes it by itself after that many
    // seconds (none: only the close button does).
    static AdvertOverlay* Open(const std::string& title, float length, std::optional<float> selfCloseAt,
                               EndCallback onEnd, CloseCallback onClose);

    const std::string& Title() const { return _title; }
    float Length() const { return _length; }
    float Elapsed() const { return _elapsed; }
    bool ReachedEnd() const { return _reachedEnd; }
    bool IsClosed() const { return _closed; }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Image* BarFill() const { return _fill.Get(); }
    engine::Text* TitleText() const { return _titleText.Get(); }

    // As the close button does; nothing once closed.
    void Close();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ReachEnd();
    void HandleClick() { Close(); }

    std::string _title;
    float _length = 0.0f;
    std::optional<float> _selfCloseAt;
    float _elapsed = 0.0f;
    bool _reachedEnd = false;
    bool _closed = false;
    EndCallback _onEnd;
    CloseCallback _onClose;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _titleText;
};

} // namespace platform::sdk::ads
