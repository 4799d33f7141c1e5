#pragma once
// The root of everything the engine can destroy: scene objects, components, assets.
// An object has an instance id (negative for objects made at run time: in code, copied or
// instantiated; positive for an asset read from its file), a name and a destroyed state. Raw pointers do not learn
// about destruction; hold an engine::Ref<T> (Ref.h) instead. Two tests are told apart: a plain null test (`p ==
// nullptr`, `ref.IsNull()`), which a destroyed object still passes as present, and the alive test (`IsAlive(p)`,
// `ref.IsAlive()`, `if (ref)`). Every object is a liveness source: a callback bound to one carries its token, and the
// lists that hold the callback skip and drop it once the object is destroyed.

#include "base/runtime/LivenessToken.h"
#include "engine/core/HideFlags.h"
#include "engine/core/ObjectId.h"
#include "engine/core/ObjectStorage.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace engine {

class Object : public base::runtime::LivenessSource {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    ObjectId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    bool IsDestroyed() const { return _destroyed; }

    // Deferred: the object goes at the end of the current frame (a scene object with its children,
    // each component disabled and then destroyed). Null or already destroyed objects are ignored.
    static void Destroy(Object* object);
    // At once. The memory is kept until the engine reaches a safe point (the end of the frame, or at
    // once when no engine callback is running), so `this` stays readable in the callback that called it.
    static void DestroyImmediate(Object* object);

    // Looks an id up in the object table: nullptr when the object is gone.
    static Object* Find(ObjectId id);

    // Reads dead from the moment the object is destroyed (before its memory is freed).
    base::runtime::LivenessToken GetLivenessToken() const final;

    // What the engine's own kinds of object an object is, as bits set by their constructors: the
    // engine's hot paths (activation, destruction) test these instead of casting, since a failed
    // cast walks the whole type tree comparing type names.
    enum class CoreType : std::uint16_t {
        Component = 1,
        Behaviour = 2,
        ScriptBehaviour = 4,
        Transform = 8,
        SceneObject = 16,
        // Set by the UI's rect transform, canvas group and canvas, which the canvases' walks and
        // the searches up the hierarchy ask of every object.
        RectTransform = 32,
        CanvasGroup = 64,
        Canvas = 128,
        // What else the canvases' walk looks for on an object (SceneObject::ComponentKinds).
        Graphic = 256,
        RectMask2D = 512,
        Outline = 1024,
        MeshModifier = 2048
    };
    bool Is(CoreType kind) const { return (_kinds & static_cast<std::uint16_t>(kind)) != 0; }
    // All the bits at once.
    std::uint16_t CoreTypes() const { return _kinds; }

    // Objects come from the engine's object storage (the size a deleting destructor passes is the
    // whole object's, as every destructor here is virtual).
    static void* operator new(std::size_t size) { return ObjectStorage::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectStorage::Give(block, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    // The unsized form: not every compiler here declares the sized aligned delete by default.
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

protected:
    Object();
    explicit Object(std::string name);

    // Carries out the destruction of this kind of object; the base marks it destroyed.
    virtual void DestroyNow();
    // Marks destroyed and frees the slot, so every handle reads empty from now on.
    void MarkDestroyed();
    // Gives the object the next positive instance id: it was read from an asset file.
    void TakeStoredInstanceId();
    void AddCoreType(CoreType kind) { _kinds |= static_cast<std::uint16_t>(kind); }

private:
    ObjectId _id;
    // The generation counter of the object's slot, kept so that a liveness token can be taken on any
    // thread without reading the table.
    const std::uint32_t* _slotGeneration;
    int _instanceId = 0;
    std::string _name;
    HideFlags _hideFlags = HideFlags::None;
    bool _destroyed = false;
    std::uint16_t _kinds = 0;
};

// The alive test on a raw pointer: only valid while the pointer's memory is still held by the engine
// (until the end of the frame of its destruction); prefer Ref::IsAlive.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

} // namespace engine
