#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Keeps its object (the persistent managers) through every scene load.
class PersistentObjects : public Component {
  public:
    void Start() override;
};

}  // namespace dawnforge
