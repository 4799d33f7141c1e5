#pragma once
// A list of named choices for a cheat menu, each with its parameter; picking one hands its parameter
// to OnParamPicked.

#include "core/platform/IParamPickList.h"

#include "base/runtime/Delegate.h"

#include <string>
#include <utility>
#include <vector>

namespace quarnis {

template <class T>
class ParamPickList : public IParamPickList {
public:
    // May be empty.
    base::runtime::Delegate<void(T)> OnParamPicked;

    void AddParam(std::string displayText, T parameter) {
        _buttonNames.push_back(std::move(displayText));
        _parameters.push_back(std::move(parameter));
    }

    const std::vector<std::string>& ButtonNames() const override { return _buttonNames; }

    // Nothing for an index at or past the count, or without an action; a negative index is
    // std::out_of_range when there is an action.
    void Pick(int index) override {
        if (index < static_cast<int>(_parameters.size()) && OnParamPicked)
            OnParamPicked(_parameters.at(static_cast<std::size_t>(index)));
    }

private:
    std::vector<std::string> _buttonNames;
    std::vector<T> _parameters;
};

} // namespace quarnis
