#pragma once
// When an effect ends: a counter that an owner or a trigger counts down.

#include <memory>

namespace quarnis {

class AEffectExpiration {
public:
    virtual ~AEffectExpiration() = default;
    virtual bool IsExpired() const = 0;
    virtual std::shared_ptr<AEffectExpiration> GetCopy() const = 0;

    template <class V>
    void JsonMembers(V&) {}

protected:
    AEffectExpiration() = default;
    AEffectExpiration(const AEffectExpiration&) = default;
    AEffectExpiration& operator=(const AEffectExpiration&) = default;
};

} // namespace quarnis
