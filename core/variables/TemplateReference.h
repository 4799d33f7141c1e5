#pragma once
// A constant that points to an object template.

#include "core/variables/AConstant.h"

#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class TemplateReference : public AConstant<std::shared_ptr<engine::Template>> {
public:
    TemplateReference() = default;
};

} // namespace quarnis
