/*
 * Starts a headless Chromium on two pipes and drives one page in it, one command at a time. The
 * constructor forks the browser, creates a page and attaches to it, and the session id it gets
 * back is added to later page commands. Call goes through Send, which writes a numbered message,
 * and Receive, which reads until the answer with that number arrives and sets events aside.
 * Opening pages, running script, waiting and screenshots are all built on Call.
 */
#include "support/headless_chromium.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/crypto/crypto.h"

namespace dawnforge::test {

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr double kCallSeconds = 30;  // a sanitizer build on a busy machine is slow

}  // namespace

std::optional<std::filesystem::path> HeadlessChromium::Find() {
    for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (access(p, X_OK) == 0) return std::filesystem::path(p);
    }
    return std::nullopt;
}

HeadlessChromium::HeadlessChromium(const std::filesystem::path& profile) {
    const auto binary = Find();
    if (!binary) throw std::runtime_error("chromium is not installed");
    // In each pair, element 0 is the reading end and element 1 the writing end. The parent keeps
    // the writing end of `commands` and the reading end of `answers`.
    int commands[2], answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {binary->string(),
                                     "--headless=new",
                                     "--remote-debugging-pipe",
                                     "--user-data-dir=" + profile.string(),
                                     "--ignore-certificate-errors",  // the test's own certificate
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--disable-extensions",
                                     "--disable-background-networking",
                                     "--disable-sync",
                                     "--disable-component-update",
                                     "--mute-audio",
                                     "--hide-scrollbars",
                                     "about:blank"};
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0) args.insert(args.begin() + 1, "--no-sandbox");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The browser reads commands on 3 and writes answers on 4.
        dup2(commands[0], 3);
        dup2(answers[1], 4);
        // The originals are no longer needed once copied. Numbers up to 4 are skipped, because 3
        // and 4 are now the browser's own ends.
        for (int fd : {commands[0], commands[1], answers[0], answers[1]}) {
            if (fd > 4) close(fd);
        }
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves without running the parent's exit handlers or
        // flushing its copied buffers, and the parent then finds the pipe closed.
        _exit(127);
    }
    // The parent gives up the child's ends. If it kept the writing end of `answers`, a read would
    // never report end of file after the browser died.
    close(commands[0]);
    close(answers[1]);
    to_browser_ = commands[1];
    from_browser_ = answers[0];
    // Writing to a browser that has died would otherwise kill the whole test process. With the
    // signal ignored, write fails and Send throws. The setting holds for the entire process.
    signal(SIGPIPE, SIG_IGN);

    // These two commands go to the browser itself, as there is no session yet. With `flatten`,
    // page messages share this pipe and are told apart by their sessionId.
    const json target = Call("Target.createTarget", {{"url", "about:blank"}}, true);
    const json attached =
        Call("Target.attachToTarget", {{"targetId", target["targetId"]}, {"flatten", true}}, true);
    session_ = attached["sessionId"];
    Call("Page.enable");
    Call("Runtime.enable");
}

HeadlessChromium::~HeadlessChromium() {
    if (to_browser_ >= 0) close(to_browser_);
    if (from_browser_ >= 0) close(from_browser_);
    if (pid_ > 0) {
        // SIGKILL can't be ignored, so the wait below doesn't depend on the browser cooperating;
        // waitpid then reaps the child so that no zombie is left.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

json HeadlessChromium::Send(const std::string& method, json params, bool browser) {
    const int id = next_id_++;
    json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
    if (!browser && !session_.empty()) message["sessionId"] = session_;
    std::string bytes = message.dump();
    // NUL ends a message on this pipe. It can't occur inside one, since JSON output escapes
    // control characters.
    bytes.push_back('\0');
    size_t sent = 0;
    // A pipe may accept only part of a long message, so writing goes on from where it stopped.
    while (sent < bytes.size()) {
        const ssize_t n = write(to_browser_, bytes.data() + sent, bytes.size() - sent);
        if (n <= 0) throw std::runtime_error("the browser stopped reading (" + method + ")");
        sent += static_cast<size_t>(n);
    }
    return Receive(id, kCallSeconds);
}

json HeadlessChromium::Receive(int id, double seconds) {
    // One deadline covers the whole wait, so a steady stream of events can't extend it.
    const auto give_up = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // A read may bring several messages or only part of one. With "A", NUL, "B", NUL, "C" in
        // the buffer, A and B are handled and C stays until its NUL arrives.
        for (size_t end; (end = buffer_.find('\0')) != std::string::npos;) {
            json m = json::parse(buffer_.substr(0, end), nullptr, false);
            buffer_.erase(0, end + 1);
            if (m.is_discarded()) continue;
            if (m.contains("id") && m["id"] == id) {
                if (m.contains("error")) {
                    throw std::runtime_error("the browser refused: " + m["error"].dump());
                }
                return m.value("result", json::object());
            }
            // Only messages without an id, which are events, are kept, and no more than 1000 of
            // them. An answer with another id is dropped.
            if (!m.contains("id") && events_.size() < 1000) events_.push_back(std::move(m));
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(give_up - Clock::now());
        if (left.count() <= 0) throw std::runtime_error("the browser did not answer in time");
        pollfd p{from_browser_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the deadline decides
        // whether to give up.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[65536];
        const ssize_t n = read(from_browser_, chunk, sizeof chunk);
        if (n <= 0) throw std::runtime_error("the browser went away");
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

json HeadlessChromium::Call(const std::string& method, json params, bool browser) {
    return Send(method, std::move(params), browser);
}

void HeadlessChromium::Open(const std::string& url, const std::string& ready) {
    Call("Page.navigate", {{"url", url}});
    if (!WaitFor("document.readyState === 'complete' && (" + ready + ")", 20)) {
        throw std::runtime_error(url + " did not become ready");
    }
}

json HeadlessChromium::Eval(const std::string& script) {
    const json r = Call("Runtime.evaluate",
                        {{"expression", script}, {"awaitPromise", true}, {"returnByValue", true}});
    if (r.contains("exceptionDetails")) {
        throw std::runtime_error("the page's script failed: " + r["exceptionDetails"].dump());
    }
    // A script that yields undefined has no "value" in its result, so the caller gets a JSON null.
    return r["result"].value("value", json());
}

bool HeadlessChromium::WaitFor(const std::string& condition, double seconds) {
    const auto give_up = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // The condition may touch things the page hasn't created yet. The catch turns such an
        // error into false, so polling goes on, and the double negation makes any truthy value a
        // boolean.
        const json v =
            Eval("(() => { try { return !!(" + condition + "); } catch (e) { return false; } })()");
        if (v.is_boolean() && v.get<bool>()) return true;
        // The deadline is checked after the condition, so even with 0 seconds it is tried once.
        if (Clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void HeadlessChromium::Viewport(int width, int height, bool mobile) {
    Call("Emulation.setDeviceMetricsOverride",
         {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", mobile}});
}

void HeadlessChromium::Languages(const std::string& accept_language) {
    // The override command requires a user agent, so the browser's present one is read and passed
    // back unchanged; only the languages differ.
    const json version = Call("Browser.getVersion", json::object(), true);
    Call("Emulation.setUserAgentOverride",
         {{"userAgent", version["userAgent"]}, {"acceptLanguage", accept_language}});
}

void HeadlessChromium::Screenshot(const std::filesystem::path& png) {
    const json r =
        Call("Page.captureScreenshot", {{"format", "png"}, {"captureBeyondViewport", true}});
    const auto bytes = crypto::Base64Decode(r["data"].get<std::string>());
    if (!bytes) throw std::runtime_error("the screenshot was not Base64");
    // A file stream doesn't create missing folders, so they are made first.
    std::filesystem::create_directories(png.parent_path());
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
}

}  // namespace dawnforge::test
