#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace dawnforge::test {

// A real HTTP server on 127.0.0.1 (a free port), serving fixed bodies by path, run on its
// own thread for the life of the object. With `tls`, it serves HTTPS under a self-signed
// certificate made for the run (its PEM file is `certificate()`).
class HttpTestServer {
  public:
    explicit HttpTestServer(bool tls = false);
    ~HttpTestServer();

    // Serve and ServeSlowly answer GET and POST.
    void Serve(const std::string& path, std::string body, std::string type = "text/plain");
    // Answers after `delay_ms` (a server too slow for the client's time-out).
    void ServeSlowly(const std::string& path, int delay_ms, std::string body);
    // Runs `handler` for the path and answers with what it returns.
    void ServeWith(const std::string& path, std::function<std::string()> handler);

    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    int Hits(const std::string& path) const;
    const std::filesystem::path& certificate() const { return cert_; }

    // A port on 127.0.0.1 with nobody listening (connections are refused).
    static int ClosedPort();

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    std::filesystem::path dir_, cert_;
    mutable std::mutex hits_mutex_;
    std::map<std::string, int> hits_;
    void Count(const std::string& path);
};

}  // namespace dawnforge::test
