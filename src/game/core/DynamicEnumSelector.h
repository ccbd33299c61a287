#pragma once

#include "engine/Prelude.h"

namespace zt {

// Names a value of a registered enumeration in a template.
class DynamicEnumSelector : public Component {
public:
    void Describe(Fields& fields) override;

    // In declaration order; empty if `selectedEnum` is no enumeration.
    std::vector<std::string> GetEnumValues() const;

    std::string selectedEnum;
    std::string selectedValue;
};

} // namespace zt
