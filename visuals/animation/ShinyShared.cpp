/*
 * Keeps one lazily built set of light textures for all sweeps. Instance loads the four together on
 * first use, and a world reset drops the set so that the next call loads it afresh. GetTexture
 * maps a type to its texture, while IsInDatabase tells the shared ones from a designer's own.
 */
#include "visuals/animation/ShinyShared.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <exception>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

namespace {

// Returns the owning pointer by reference, so that Instance can fill it and the reset can empty
// it.
std::unique_ptr<ShinyShared>& Current() {
    static std::unique_ptr<ShinyShared> instance;
    return instance;
}

// Loaded again after a world reset, as a fresh process would.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.Lumetra.ShinyShared", [] { Current().reset(); });
    return true;
}();

// A file that is there but does not read is reported by its error (which names it); a missing one
// stays silent.
ShinyShared::TexturePtr Load(const char* name) {
    try {
        ShinyShared::TexturePtr texture =
            engine::Resources::Load<engine::Texture>(std::string(ShinyShared::kFolder) + name);
        if (texture) texture->SetWrapMode(engine::TextureWrapMode::Repeat);
        return texture;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return nullptr;
    }
}

} // namespace

// The reference dies with a world reset, so fetch it anew instead of storing it.
ShinyShared& ShinyShared::Instance() {
    std::unique_ptr<ShinyShared>& current = Current();
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!current) current.reset(new ShinyShared());
    return *current;
}

ShinyShared::ShinyShared()
    : CLASSIC(Load("ShinyClassic")), LEFT(Load("ShinyLeft")), TOP(Load("ShinyTop")), CENTER(Load("ShinyCenter")) {}

const ShinyShared::TexturePtr& ShinyShared::GetTexture(ShinyType type) const {
    switch (type) {
    case ShinyType::TOP: return TOP;
    case ShinyType::LEFT: return LEFT;
    case ShinyType::CLASSIC: return CLASSIC;
    default: return CENTER;
    }
}

bool ShinyShared::IsInDatabase(const TexturePtr& texture) const {
    // Needed before the comparisons: an empty texture would equal the slot of a missing one and
    // count as shared.
    if (ObjectExtensions::IsNullOrDestroyed(texture)) return false;
    return texture == CLASSIC || texture == LEFT || texture == TOP || texture == CENTER;
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
