#pragma once
// A container holding its own list of effects in insertion order, made on the first add. JSON:
// "Effects", each entry under its type name; a container read from JSON holds the effects read.

#include "visuals/effects/AEffectListContainer.h"

#include "base/runtime/Members.h"

#include <memory>

namespace quarnis {

class EffectContainer : public AEffectListContainer {
public:
    EffectContainer() = default;

    template <class V>
    void JsonMembers(V& v) {
        v("Effects", _effects);
    }

protected:
    EffectList* List() const override { return _effects.get(); }
    EffectList& ListToAddTo() override;

private:
    friend struct base::runtime::MemberAccess;
    void OnDeserialized() { Resubscribe(); }

    std::shared_ptr<EffectList> _effects;
};

} // namespace quarnis
