#pragma once
// The legacy clip player: named clips, a default clip (played when it is enabled with
// playAutomatically), Play and Stop by name, and per clip its time, normalised time and speed. After
// LateUpdate each playing clip advances by the scaled frame time times its speed, poses the object
// from the clip's curves at its new time and fires the events it passed (AnimationEvent.h), in time
// order, to the components on the object that handle them (AnimationEventHandlers.h). A clip that just
// started or whose time was set is first posed at that time and fires the events there. At its end a
// clip set to Once (or Default, when the player's wrap mode is too) stops and rewinds, keeping its
// last pose; Loop and PingPong go on, firing their events on every loop; ClampForever holds at its end
// and goes on playing. A handler that plays, stops or sets the time of the clip, or destroys the
// player or its object, ends that clip's advance.
//
// A name that is not one of its clips gives a warning naming it and changes nothing.

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderSystems;

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // The default clip; it becomes one of the clips under its own name.
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }
    engine::WrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(engine::WrapMode mode) { _wrapMode = mode; }

    // Under the name, replacing a clip of that name. Throws std::invalid_argument for no clip.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    // Null for a name that is not one of its clips.
    AnimationState* GetState(std::string_view name) const;

    // Plays the default clip (false without one), or the named clip, stopping the others: a clip that
    // is playing already goes on where it is, another one starts at its beginning (or at the time set
    // on it since it stopped).
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v.Property(
            "clip", [this] { return _clip; }, [this](std::shared_ptr<AnimationClip> c) { SetClip(std::move(c)); });
        v.Property(
            "clips", [this] { return Clips(); },
            [this](std::vector<std::shared_ptr<AnimationClip>> clips) {
                for (auto& c : clips) {
                    if (c) AddClip(c, c->Name());
                }
            });
        v("playAutomatically", _playAutomatically);
        v("wrapMode", _wrapMode);
    }

protected:
    void OnEnable() override;

private:
    friend class RenderSystems;

    static void AdvanceAll();
    void Advance(float dt);
    void Pose(AnimationState& state, double at, engine::WrapMode mode);
    // Fires the events due; false when a handler ended the advance of the clip.
    bool FireEvents(AnimationState& state, double from, double to, bool inclusive, engine::WrapMode mode);
    bool Deliver(AnimationState& state, const AnimationEvent& event, unsigned generation, std::size_t destroys);
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;
    void Warn(std::string_view name) const;

    std::shared_ptr<AnimationClip> _clip;
    std::vector<std::unique_ptr<AnimationState>> _states;
    bool _playAutomatically = true;
    engine::WrapMode _wrapMode = engine::WrapMode::Default;
};

} // namespace engine
