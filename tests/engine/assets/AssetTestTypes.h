#pragma once
// Small described types for the asset, template and scene tests: a definition asset with every field
// kind, and components that refer to each other. Hooks write into a shared log.

#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

std::vector<std::string>& HookLog();

enum class Kind { Small = 0, Large = 5, Huge = 9 };
PLATFORM_REFLECT_ENUM(Kind, Small, Large, Huge);
enum class Tags { None = 0, Fire = 1, Ice = 2 };
PLATFORM_REFLECT_ENUM(Tags, None, Fire, Ice);

struct Wave {
    int count = 0;
    std::string enemy;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("enemy", enemy);
    }
};

struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
    }
};

struct CoinReward : Reward {
    bool doubled = false;
    template <class V>
    void Fields(V& v) {
        Reward::Fields(v);
        v("doubled", doubled);
    }
};

class Definition : public Asset {
public:
    // Instances not yet freed, to show that unloading frees memory, not only destroys.
    static inline int live = 0;
    Definition() { ++live; }
    ~Definition() override { --live; }

    int number = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string title;
    Kind kind = Kind::Small;
    Tags tags = Tags::None;
    Vector3 offset;
    Color tint;
    std::vector<int> numbers;
    std::array<float, 2> pair{};
    std::vector<Wave> waves;
    std::vector<std::unique_ptr<Reward>> rewards;
    std::shared_ptr<Definition> next;
    std::string renamed;
    int afterLoadCalls = 0;
    int beforeSaveCalls = 0;
    int numberSeenInAwake = -1;

    template <class V>
    void Fields(V& v) {
        v("number", number);
        v("ratio", ratio);
        v("flag", flag);
        v("title", title);
        v("kind", kind);
        v("tags", tags);
        v("offset", offset);
        v("tint", tint);
        v("numbers", numbers);
        v("pair", pair);
        v("waves", waves);
        v("rewards", rewards);
        v("next", next);
        v("renamed", renamed, base::runtime::Former{"_oldName", "backingName"});
    }
    void OnAfterDeserialize() { ++afterLoadCalls; }
    void OnBeforeSerialize() { ++beforeSaveCalls; }

protected:
    void Awake() override {
        numberSeenInAwake = number;
        HookLog().push_back("Awake:" + Name());
    }
    void OnEnable() override { HookLog().push_back("OnEnable:" + Name()); }
    void OnDisable() override { HookLog().push_back("OnDisable:" + Name()); }
    void OnDestroy() override { HookLog().push_back("OnDestroy:" + Name()); }
};

class OtherAsset : public Asset {
public:
    int value = 0;
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

// Logs its wake and enable with its object's name.
class Health : public ScriptBehaviour {
public:
    Health() { HookLog().push_back("ctor:Health"); }
    int max = 0;
    template <class V>
    void Fields(V& v) {
        v("max", max);
    }

protected:
    void Awake() override { HookLog().push_back("Awake:Health:" + GetSceneObject()->Name()); }
    void OnEnable() override { HookLog().push_back("OnEnable:Health:" + GetSceneObject()->Name()); }
};

// Destroys itself at once when it wakes while armed, so the copy it lands in has one component fewer.
class VanishOnWake : public ScriptBehaviour {
public:
    static inline bool armed = false;
    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override {
        if (armed) Object::DestroyImmediate(this);
    }
};

class Link : public ScriptBehaviour {
public:
    Link() { HookLog().push_back("ctor:Link"); }
    Ref<Health> target;
    Ref<SceneObject> object;
    Transform* anchor = nullptr;
    std::shared_ptr<Definition> definition;
    // What the target's max was when this woke: fields are read before any Awake.
    int targetMaxInAwake = -1;
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("object", object);
        v("anchor", anchor);
        v("definition", definition);
    }

protected:
    void Awake() override {
        targetMaxInAwake = target ? target->max : -1;
        HookLog().push_back("Awake:Link:" + GetSceneObject()->Name());
    }
};

} // namespace engine::test
