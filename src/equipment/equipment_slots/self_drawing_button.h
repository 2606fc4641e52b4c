#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// A list button that draws what it shows from the record: when it starts and whenever it is
// shown again, so a page or tab brought back after a change never shows the old state.
class SelfDrawingButton : public Component {
  public:
    void Start() override;
    void OnEnable() override;
    virtual void Redraw() = 0;

  private:
    bool started_ = false;
};

}  // namespace dawnforge
