#pragma once
// A node that stands for one other node of a given kind: T is a BaseLogicNode<U>.

#include "core/variables/BaseLogicNode.h"

#include <concepts>
#include <memory>
#include <stdexcept>

namespace quarnis {

template <class T, class U>
    requires std::derived_from<T, BaseLogicNode<U>>
class SingleLogicNode : public BaseLogicNode<> {
public:
    std::shared_ptr<T> Logic;

    bool GetState(const LogicParams& logicParams) const override {
        if (!Logic) throw std::invalid_argument("SingleLogicNode has no Logic");
        return Logic->GetState(logicParams);
    }

    template <class V>
    void Fields(V& v) {
        v("Logic", Logic);
    }
};

} // namespace quarnis
