#pragma once

namespace dawnforge {

// A display of one number: the floating damage and heal numbers, the battle's sprite-digit
// numbers and timers. Templates answer the named message "SetTextData" with it.
class NumberDisplay {
  public:
    virtual ~NumberDisplay() = default;
    virtual void SetTextData(int GetNumber) = 0;
};

}  // namespace dawnforge
