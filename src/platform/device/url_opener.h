#pragma once

#include <string>

namespace dawnforge {

// Opens an outside address (a store page, a policy page) in the desktop's browser.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the address was refused (not http or https) or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

// Hands the address to `xdg-open` as its one argument, with no shell in between, and
// refuses anything that is not an http or https address (logged).
class DesktopUrlOpener : public UrlOpener {
  public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool Open(const std::string& url) override;

  private:
    std::string program_;
};

}  // namespace dawnforge
