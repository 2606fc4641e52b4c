#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// The rules component's place in the start-up order. The rules singleton registers itself
// here once it exists; until then this step only raises ON_DataBaseManager, because the
// rules keep no state and nothing at start-up waits for them.
class RulesReadyStep : public Component {
  public:
    void Start() override;
};

}  // namespace dawnforge
