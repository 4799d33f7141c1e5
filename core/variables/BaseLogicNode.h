#pragma once
// Logic nodes are assets that answer true or false; BaseLogicNode<T> marks the parameter type a node
// expects (LogicParams or a subclass), BaseLogicNode<> is the untyped base every node shares.

#include "core/variables/ILogicState.h"
#include "core/variables/LogicParams.h"

#include "engine/assets/Asset.h"

#include <concepts>

namespace quarnis {

template <class T = void>
class BaseLogicNode;

template <>
class BaseLogicNode<void> : public engine::Asset, public ILogicState {
public:
    bool GetState(const LogicParams& logicParams) const override = 0;
};

template <class T>
class BaseLogicNode : public BaseLogicNode<> {
    static_assert(std::derived_from<T, LogicParams>, "a logic node's parameters derive from LogicParams");
};

} // namespace quarnis
