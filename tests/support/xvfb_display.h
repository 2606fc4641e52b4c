#pragma once

#include <sys/types.h>

#include <string>

namespace dawnforge::test {

// A virtual X server of one screen (`Xvfb`), on a display number no other server holds,
// stopped with the object. `name()` is empty when Xvfb is missing or did not start.
class XvfbDisplay {
  public:
    explicit XvfbDisplay(const std::string& screen = "720x1280x24");
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& name() const { return name_; }  // ":93"
    // Why name() is empty.
    const std::string& why() const { return why_; }

  private:
    pid_t server_ = -1;
    std::string name_;
    std::string why_;
};

}  // namespace dawnforge::test
