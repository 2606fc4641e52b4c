#pragma once

#include <sys/types.h>

#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace dawnforge::test {

// Debian's Chromium, headless, driven over its DevTools protocol on a pipe
// (--remote-debugging-pipe: JSON messages ending in NUL on file descriptors 3 and 4), with
// one page. For the web pages' tests: open a page, run script in it, wait for a condition,
// take a screenshot. Failures throw std::runtime_error; the browser is killed with the
// object.
class HeadlessChromium {
  public:
    // Where the browser is, if the package is installed.
    static std::optional<std::filesystem::path> Find();

    // `profile` is an empty folder for the browser's own files.
    explicit HeadlessChromium(const std::filesystem::path& profile);
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    // One protocol command on the page's session (or the browser's, `browser`); its result.
    nlohmann::json Call(const std::string& method, nlohmann::json params = nlohmann::json::object(),
                        bool browser = false);

    // Loads `url` and waits until its document has loaded and `ready` holds.
    void Open(const std::string& url,
              const std::string& ready = "document.body && document.body.dataset.ready === 'true'");
    // Evaluates `script` in the page (promises awaited); its value.
    nlohmann::json Eval(const std::string& script);
    // Evaluates `condition` until it is true or `seconds` pass; whether it became true.
    bool WaitFor(const std::string& condition, double seconds = 10);
    // The page's size as a phone or a desktop would show it.
    void Viewport(int width, int height, bool mobile);
    // The languages the browser says it prefers, e.g. "ru-RU,ru".
    void Languages(const std::string& accept_language);
    // A PNG of the whole page.
    void Screenshot(const std::filesystem::path& png);

  private:
    nlohmann::json Send(const std::string& method, nlohmann::json params, bool browser);
    nlohmann::json Receive(int id, double seconds);

    pid_t pid_ = -1;
    int to_browser_ = -1, from_browser_ = -1;
    int next_id_ = 1;
    std::string session_;
    std::string buffer_;
    std::deque<nlohmann::json> events_;
};

}  // namespace dawnforge::test
