#pragma once
// Copies a described type's fields from one object to another of the same type, as writing the first
// with FieldWriter and reading the result into the second with FieldReader would, without the JSON
// between: records get OnBeforeSerialize on the source and OnAfterDeserialize on the target; owned
// records are copied deep (their run-time type kept); references to destroyed objects and assets
// become empty; a reference to an object or component that the mapper knows (one of the copied tree)
// becomes its counterpart, every other reference keeps its target.
//
// Members are matched by name: in the order they were visited when the two visits agree (the common
// case, one comparison each), else by looking the name up, so a member the source did not visit keeps
// the target's value, as a missing JSON member does. Allocates nothing once warm, but what the copied
// values themselves hold (strings, lists, owned records).

#include "base/runtime/Members.h"
#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKinds.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class FieldCopier {
public:
    class Mapper {
    public:
        virtual ~Mapper() = default;
        // The copy's counterpart of a source object, or null for an object outside the copied tree.
        virtual Object* Map(const Object& source) const = 0;
    };

    explicit FieldCopier(const Mapper* mapper = nullptr) : _mapper(mapper) {}
    ~FieldCopier();
    FieldCopier(const FieldCopier&) = delete;
    FieldCopier& operator=(const FieldCopier&) = delete;

    const Mapper* GetMapper() const { return _mapper; }
    void SetMapper(const Mapper* mapper) { _mapper = mapper; }

    // Both point at objects of the described type.
    void CopyDescribed(const DescribedType& type, const void* from, void* to) { type.copy(from, to, *this); }

    template <class T>
    void CopyRecord(const T& from, T& to);
    template <class T>
    void CopyValue(const T& from, T& to);

private:
    // One member of the source as visited: the field itself, or a property's value kept in a box.
    struct Member {
        std::string_view name;
        const std::type_info* type;
        const void* field;   // null for a property
        std::size_t box = 0; // the property's box
    };
    // A property's value; small values live inside, larger ones on the heap.
    struct Box {
        static constexpr std::size_t kInline = 64;
        alignas(std::max_align_t) unsigned char bytes[kInline];
        void* value = nullptr;
        void (*destroy)(void*, bool onHeap) = nullptr;
        bool onHeap = false;
    };
    static constexpr std::size_t kBoxesPerChunk = 32;

    class Collector;
    class Applier;

    // Boxes are never moved, so that what a nested copy adds leaves the outer ones in place.
    Box& BoxAt(std::size_t index);
    std::size_t NewBox();
    void ReleaseBoxes(std::size_t from);
    template <class V>
    std::size_t Keep(V&& value);

    Object* Mapped(const Object& source) const { return _mapper ? _mapper->Map(source) : nullptr; }
    template <class S>
    S* Counterpart(S* target) const;
    static const DescribedType* Concrete(const std::type_info& runtime, const std::type_info& declared);
    [[noreturn]] static void Refuse(const std::string& problem);

    const Mapper* _mapper;
    std::vector<Member> _members;
    std::vector<std::unique_ptr<std::array<Box, kBoxesPerChunk>>> _chunks;
    std::size_t _boxCount = 0;
};

// Visits the source, noting each member.
class FieldCopier::Collector {
public:
    // The source record spans [begin, end).
    Collector(FieldCopier& copier, const void* begin, std::size_t size)
        : _copier(copier), _begin(static_cast<const unsigned char*>(begin)), _end(_begin + size) {}
    template <class T>
    void operator()(std::string_view name, T& field, const base::runtime::Former& = {}) {
        const auto* at = reinterpret_cast<const unsigned char*>(&field);
        // A value visited from outside the record (a local the hook works out) is gone once the visit
        // returns: it is kept as a property's value is.
        if constexpr (std::is_default_constructible_v<T>) {
            if (at < _begin || at >= _end) {
                const std::size_t box = _copier.Keep<T>(T{});
                _copier.CopyValue(field, *static_cast<T*>(_copier.BoxAt(box).value));
                _copier._members.push_back({name, &typeid(T), nullptr, box});
                return;
            }
        }
        _copier._members.push_back({name, &typeid(T), &field, 0});
    }
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&&) {
        using V = std::decay_t<decltype(get())>;
        const std::size_t box = _copier.Keep<V>(get());
        _copier._members.push_back({name, &typeid(V), nullptr, box});
    }

private:
    FieldCopier& _copier;
    const unsigned char* _begin;
    const unsigned char* _end;
};

// Visits the target, copying into each member the source's member of the same name. It takes the
// reader's part (DataCheck.h), so that what a type works out after its fields are read is worked out.
class FieldCopier::Applier {
public:
    struct FieldScope {
        FieldScope(Applier&, std::string_view) {}
        FieldScope(Applier&, std::size_t) {}
    };
    [[noreturn]] void Fail(const std::string& problem) const { FieldCopier::Refuse(problem); }

    Applier(FieldCopier& copier, std::size_t begin, std::size_t end)
        : _copier(copier), _begin(begin), _end(end), _next(begin) {}
    template <class T>
    void operator()(std::string_view name, T& field, const base::runtime::Former& = {}) {
        if (const T* from = Find<T>(name)) _copier.CopyValue(*from, field);
    }
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&& set) {
        using V = std::decay_t<decltype(get())>;
        if (const V* from = Find<V>(name)) {
            V value = get();
            _copier.CopyValue(*from, value);
            set(std::move(value));
        }
    }

private:
    template <class T>
    const T* Find(std::string_view name) {
        std::size_t at = _end;
        if (_next < _end && _copier._members[_next].name == name) {
            at = _next;
        } else {
            for (std::size_t i = _begin; i < _end && at == _end; ++i) {
                if (_copier._members[i].name == name) at = i;
            }
        }
        if (at == _end) return nullptr;
        _next = at + 1;
        const Member& m = _copier._members[at];
        if (*m.type != typeid(T)) return nullptr;
        return static_cast<const T*>(m.field ? m.field : _copier.BoxAt(m.box).value);
    }

    FieldCopier& _copier;
    std::size_t _begin;
    std::size_t _end;
    std::size_t _next;
};

template <class V>
std::size_t FieldCopier::Keep(V&& value) {
    using D = std::decay_t<V>;
    const std::size_t index = NewBox();
    Box& box = BoxAt(index);
    if constexpr (sizeof(D) <= Box::kInline && alignof(D) <= alignof(std::max_align_t)) {
        box.value = new (box.bytes) D(std::forward<V>(value));
        box.onHeap = false;
    } else {
        box.value = new D(std::forward<V>(value));
        box.onHeap = true;
    }
    box.destroy = [](void* p, bool onHeap) {
        if (onHeap) {
            delete static_cast<D*>(p);
        } else {
            static_cast<D*>(p)->~D();
        }
    };
    return index;
}

template <class S>
S* FieldCopier::Counterpart(S* target) const {
    if (!IsAlive(target)) return nullptr;
    if (Object* mapped = Mapped(*target)) return static_cast<S*>(mapped);
    return target;
}

template <class T>
void FieldCopier::CopyRecord(const T& from, T& to) {
    T& source = const_cast<T&>(from); // the visitor hook takes T&; collecting only reads the fields
    base::runtime::CallBeforeSerialize(source);
    const std::size_t begin = _members.size();
    const std::size_t boxes = _boxCount;
    try {
        Collector collector(*this, &source, sizeof(T));
        fields::Walk(source, collector);
        const std::size_t end = _members.size();
        Applier applier(*this, begin, end);
        fields::Walk(to, applier);
    } catch (...) {
        _members.resize(begin);
        ReleaseBoxes(boxes);
        throw;
    }
    _members.resize(begin);
    ReleaseBoxes(boxes);
    base::runtime::CallAfterDeserialize(to);
}

template <class T>
void FieldCopier::CopyValue(const T& from, T& to) {
    using namespace fields;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        to = from;
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E> || std::is_same_v<E, std::string> ||
                      (DescribedExternally<E> && std::is_trivially_copyable_v<E>)) {
            to = from;
        } else {
            T list;
            list.reserve(from.size());
            for (const E& element : from) {
                E made{};
                CopyValue(element, made);
                list.push_back(std::move(made));
            }
            to = std::move(list);
        }
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
    } else if constexpr (SharedAssetField<T>) {
        if (IsAlive(from.get())) {
            to = from;
        } else {
            to.reset();
        }
    } else if constexpr (RefAssetField<T>) {
        to = from.Get();
    } else if constexpr (SceneRefField<T>) {
        if constexpr (IsRef<T>::value) {
            to = Counterpart(from.Get());
        } else {
            to = Counterpart(from);
        }
    } else if constexpr (AnyObjectRefField<T>) {
        // Only scene objects and their components are references of this kind.
        Object* target = from.Get();
        const bool scene =
            target && (target->Is(Object::CoreType::SceneObject) || target->Is(Object::CoreType::Component));
        to = scene ? Counterpart(target) : nullptr;
    } else if constexpr (OwnedRecordField<T>) {
        using B = PointeeOf<T>;
        if (!from) {
            to.reset();
            return;
        }
        const DescribedType* concrete = nullptr;
        if constexpr (std::is_polymorphic_v<B>) concrete = Concrete(typeid(*from), typeid(B));
        if (!concrete) {
            if constexpr (std::is_abstract_v<B> || !std::is_default_constructible_v<B>) {
                Refuse(std::string("type '") + typeid(B).name() + "' cannot be made");
            } else {
                T made(new B());
                CopyRecord(*from, *made);
                to = std::move(made);
            }
        } else {
            if constexpr (std::is_polymorphic_v<B>) {
                if (!concrete->createRecord) Refuse("an owned record of its type cannot be made");
                void* raw = concrete->createRecord();
                void* base = base::runtime::TypeCatalogue::Cast(raw, concrete->type, typeid(B));
                T made(static_cast<B*>(base));
                CopyDescribed(*concrete, dynamic_cast<const void*>(from.get()), raw);
                to = std::move(made);
            }
        }
    } else if constexpr (DescribedExternally<T> && std::is_trivially_copyable_v<T>) {
        // A plain value (a vector, a colour): every member is a field.
        to = from;
    } else if constexpr (Record<T>) {
        CopyRecord(from, to);
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be copied");
    }
}

} // namespace engine
