/*
 * Wraps cpp-httplib in a local server for client tests. The constructor makes a certificate if
 * asked, binds a port, starts the listening thread and returns only once the server runs, so a
 * test can use Url straight away. Handlers run on the library's threads and count each hit before
 * they answer, which is why hits_mutex_ guards the map they share with the test's thread.
 */
#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace dawnforge::test {

HttpTestServer::HttpTestServer(bool tls) : tls_(tls) {
    if (tls) {
        char tmpl[] = "/tmp/dawnforge-tls-XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        cert_ = dir_ / "cert.pem";
        const auto key = dir_ / "key.pem";
        // The address goes into the subject alternative name because clients check an IP host
        // against that; -nodes leaves the key without a passphrase, so the server can load it
        // unattended.
        const std::string cmd =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
            " -addext subjectAltName=IP:127.0.0.1 -keyout " +
            key.string() + " -out " + cert_.string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl req failed");
        server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key.c_str());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // One request per connection: a kept-alive connection would hold up stop().
    server_->set_keep_alive_max_count(1);
    // Binding here and only listening on the thread settles port_ early, and a failed bind throws
    // before any thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a test server");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
    // The order matters: stop() makes the listening call return, without which join() would wait
    // forever, and the certificate folder goes last.
    server_->stop();
    thread_.join();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void HttpTestServer::Count(const std::string& path) {
    std::lock_guard lock(hits_mutex_);
    ++hits_[path];
}

int HttpTestServer::Hits(const std::string& path) const {
    std::lock_guard lock(hits_mutex_);
    auto it = hits_.find(path);
    // A path nobody asked for gives 0 and adds no entry to the map.
    return it == hits_.end() ? 0 : it->second;
}

void HttpTestServer::Serve(const std::string& path, std::string body, std::string type) {
    // GET and POST alike: the fixed answer does not depend on the request.
    auto answer = [this, path, body, type](const httplib::Request&, httplib::Response& res) {
        // Counting before the body is set means that a client holding the reply already finds its
        // request in Hits.
        Count(path);
        res.set_content(body, type.c_str());
    };
    server_->Get(path, answer);
    server_->Post(path, answer);
}

void HttpTestServer::ServeSlowly(const std::string& path, int delay_ms, std::string body) {
    auto answer = [this, path, delay_ms, body](const httplib::Request&, httplib::Response& res) {
        // Counted before the delay, so a request whose client gave up waiting still shows in Hits.
        Count(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        res.set_content(body, "text/plain");
    };
    server_->Get(path, answer);
    server_->Post(path, answer);
}

void HttpTestServer::ServeWith(const std::string& path, std::function<std::string()> handler) {
    // Registered for GET only. The handler runs anew for each request and on a server thread, so
    // anything it shares with the test needs its own locking.
    server_->Get(path, [this, path, handler](const httplib::Request&, httplib::Response& res) {
        Count(path);
        res.set_content(handler(), "text/plain");
    });
}

std::string HttpTestServer::Url(const std::string& path) const {
    // The path is appended as it stands, so it has to begin with a slash.
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

int HttpTestServer::ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the kernel picks a free one, which getsockname reads back.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);  // nothing listens there now
    return ntohs(addr.sin_port);
}

}  // namespace dawnforge::test
