#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

// The integer-message button: sends `num` to the method `functionName` of `target` (its own
// object when empty) on one chosen pointer event.
class IntMessageButton : public Component {
  public:
    enum class Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        OnDoubleClick = 5,
    };

    int num = 0;
    ObjectRef target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    bool includeChildren = false;
    bool mStarted = false;

    IntMessageButton();
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The message itself, for the buttons that share these sending rules.
    void Send();

  private:
    void OnHover(bool over);
    void OnSelect(bool selected) { OnHover(selected); }
    void OnPress(bool down);
    void OnClick();
    void OnDoubleClick();
};

}  // namespace dawnforge
