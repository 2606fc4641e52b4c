#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

// What a lost run still pays (its gold and gems), shown on the defeat panel when it opens.
class DefeatSummary : public Component {
  public:
    std::array<ObjectRef, 2> icons;  // gold, gem

    void OnEnable() override;
};

}  // namespace dawnforge
