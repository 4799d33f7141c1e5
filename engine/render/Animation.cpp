#include "engine/render/Animation.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Animation, "Engine.Animation", "Engine", Behaviour);

Animation::Animation() { InstanceList<Animation>::Join(this); }

Animation::~Animation() { InstanceList<Animation>::Leave(this); }

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    _clip = std::move(clip);
    if (_clip && !GetState(_clip->Name())) AddClip(_clip, _clip->Name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) throw std::invalid_argument("Animation: no clip to add as '" + name + "'");
    RemoveClip(name);
    _states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [name](const auto& s) { return s->Name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : _states) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> Animation::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& s : _states) out.push_back(s->Clip());
    return out;
}

void Animation::Warn(std::string_view name) const {
    Log::Warning("Animation on '" + GetSceneObject()->Name() + "': there is no clip '" + std::string(name) + "'", this);
}

bool Animation::Play() {
    if (!_clip) return false;
    return Play(_clip->Name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Warn(name);
        return false;
    }
    for (const auto& s : _states) {
        if (s.get() != state) {
            s->_enabled = false;
            s->_time = 0.0;
        }
    }
    state->_enabled = true;
    state->_time = 0.0;
    return true;
}

void Animation::Stop() {
    for (const auto& s : _states) {
        s->_enabled = false;
        s->_time = 0.0;
    }
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Warn(name);
        return;
    }
    state->_enabled = false;
    state->_time = 0.0;
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->_enabled;
}

void Animation::OnEnable() {
    if (_playAutomatically && _clip) Play();
}

void Animation::AdvanceAll() {
    const std::vector<Animation*>& players = InstanceList<Animation>::All();
    const std::size_t count = players.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animation* player = players[i];
        if (!player->IsDestroyed() && player->IsActiveAndEnabled()) player->Advance(Time::DeltaTime());
    }
}

void Animation::Advance(float dt) {
    // Beyond its end a clip stops within a microsecond, as the engine's timed waits do.
    constexpr double kSlack = 1e-6;
    for (const auto& s : _states) {
        if (!s->_enabled) continue;
        s->_time += static_cast<double>(dt) * s->_speed;
        const double length = s->Length();
        engine::WrapMode mode = s->_wrapMode == engine::WrapMode::Default ? _wrapMode : s->_wrapMode;
        if (mode == engine::WrapMode::Loop || mode == engine::WrapMode::PingPong) continue;
        if (mode == engine::WrapMode::ClampForever) {
            s->_time = std::clamp(s->_time, 0.0, length);
            continue;
        }
        if (s->_time + kSlack >= length || s->_time < 0.0) {
            s->_enabled = false;
            s->_time = 0.0;
        }
    }
}

} // namespace engine
