#pragma once
// The gate rules. Inputs are asked in list order with the same parameters, and each rule stops as
// soon as the answer is known. An absent or empty list gives false for AND, OR and XOR and true for
// their negations; TRUE and FALSE ask nothing. Inputs are pointers (raw or shared) to logic states;
// an empty entry throws std::invalid_argument, a gate outside the enumeration std::out_of_range.

#include "core/variables/ILogicState.h"
#include "core/variables/LogicGate.h"
#include "core/variables/LogicParams.h"

#include <iterator>
#include <stdexcept>

namespace quarnis {

class LogicGates {
public:
    template <class Range>
    static bool GetState(LogicGate gate, const Range* inputs) {
        return GetState(gate, inputs, LogicParams::Empty());
    }
    template <class Range>
    static bool GetState(LogicGate gate, const Range& inputs) {
        return GetState(gate, &inputs, LogicParams::Empty());
    }
    template <class Range>
    static bool GetState(LogicGate gate, const Range& inputs, const LogicParams& logicParams) {
        return GetState(gate, &inputs, logicParams);
    }

    template <class Range>
    static bool GetState(LogicGate gate, const Range* inputs, const LogicParams& logicParams) {
        switch (gate) {
        case LogicGate::AND: return All(inputs, logicParams);
        case LogicGate::OR: return Any(inputs, logicParams);
        case LogicGate::XOR: return ExactlyOne(inputs, logicParams);
        case LogicGate::NAND: return !All(inputs, logicParams);
        case LogicGate::NOR: return !Any(inputs, logicParams);
        case LogicGate::XNOR: return !ExactlyOne(inputs, logicParams);
        case LogicGate::TRUE: return true;
        case LogicGate::FALSE: return false;
        }
        throw std::out_of_range("gate: not a LogicGate value");
    }

private:
    template <class Input>
    static bool Ask(const Input& input, const LogicParams& logicParams) {
        if (input == nullptr) throw std::invalid_argument("A logic gate input is empty");
        return static_cast<const ILogicState&>(*input).GetState(logicParams);
    }

    template <class Range>
    static bool All(const Range* inputs, const LogicParams& logicParams) {
        if (inputs == nullptr || std::empty(*inputs)) return false;
        for (const auto& input : *inputs) {
            if (!Ask(input, logicParams)) return false;
        }
        return true;
    }

    template <class Range>
    static bool Any(const Range* inputs, const LogicParams& logicParams) {
        if (inputs == nullptr) return false;
        for (const auto& input : *inputs) {
            if (Ask(input, logicParams)) return true;
        }
        return false;
    }

    template <class Range>
    static bool ExactlyOne(const Range* inputs, const LogicParams& logicParams) {
        if (inputs == nullptr) return false;
        bool seen = false;
        for (const auto& input : *inputs) {
            if (!Ask(input, logicParams)) continue;
            if (seen) return false;
            seen = true;
        }
        return seen;
    }
};

} // namespace quarnis
