/*
 * Registers the variable types behind the stock shared fields, each with SharedVariable as its
 * base, and turns such a type back into a name for messages. SharedOf asks for that name when a
 * field is bound to a variable of another type, to say which type was found and which was wanted.
 */
#include "platform/behaviour/SharedTypes.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedTypeOf.h"

namespace platform::behaviour {

std::string SharedTypeName(std::type_index variableType) {
    const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(variableType);
    // A type without a catalogue entry still gets a readable name, so the mismatch message works
    // for variable types that nobody registered.
    return info ? std::string(info->Name()) : base::runtime::TypeCatalogue::DemangledName(variableType);
}

ENGINE_REGISTER_TYPE(SharedVariable, "Platform.Behaviour.SharedVariable", "Platform.Behaviour");
// What is registered is the VariableOf wrapper, not the bare value type, because SharedOf passes
// typeid of the wrapper to SharedTypeName.
ENGINE_REGISTER_TYPE(VariableOf<bool>, "Platform.Behaviour.SharedBool", "Platform.Behaviour", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<int>, "Platform.Behaviour.SharedInt", "Platform.Behaviour", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<float>, "Platform.Behaviour.SharedFloat", "Platform.Behaviour", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<std::string>, "Platform.Behaviour.SharedString", "Platform.Behaviour", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<engine::Vector2>, "Platform.Behaviour.SharedVector2", "Platform.Behaviour",
                     SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<engine::Vector3>, "Platform.Behaviour.SharedVector3", "Platform.Behaviour",
                     SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<engine::Ref<engine::SceneObject>>, "Platform.Behaviour.SharedSceneObject",
                     "Platform.Behaviour", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<std::vector<int>>, "Platform.Behaviour.SharedIntList", "Platform.Behaviour",
                     SharedVariable);

} // namespace platform::behaviour
