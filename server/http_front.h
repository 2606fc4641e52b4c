#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "http_request.h"
#include "metrics.h"
#include "router.h"

namespace dawnforge::server {

struct FrontOptions {
    int workers = 256;  // threads that run the handlers (and the handshakes)
    size_t max_connections = 10'000;
    // Per client address (an IPv6 client's whole /64); trusted proxies are not capped.
    size_t max_per_address = 64;
    int handshake_timeout_ms = 5'000;
    int header_timeout_ms = 10'000;  // from a request's first byte to its blank line
    int body_timeout_ms = 30'000;    // from the blank line to the body's last byte
    int idle_timeout_ms = 5'000;     // a kept-alive connection between requests
    int write_timeout_ms = 10'000;   // an answer that makes no progress
    ParserLimits limits;
    // Peers whose X-Real-IP names the client (the front's nginx); exact addresses.
    std::vector<std::string> trusted_proxies;
};

// The TLS settings every listener shares: TLS 1.3, and TLS 1.2 with forward-secret AEAD
// suites only. Null and `error` when the certificate or key cannot be loaded.
SSL_CTX* MakeServerTls(const std::string& cert, const std::string& key, std::string& error);

// The address a connection counts against: IPv4 as it is, IPv6 as its /64 (one host's
// share of a network), an IPv4-mapped IPv6 address as IPv4. "" when `text` is not an
// address.
std::string AddressKey(const std::string& text);

// One thread holds every connection in an epoll loop: it accepts, reads requests to their
// last byte and writes the answers. Only complete requests, and the steps of a TLS
// handshake that have the client's next message to work on, reach the worker threads, so
// an idle or slow client costs a socket and a few kilobytes, never a thread, and a crowd of
// new clients shakes hands on every core while the loop goes on serving the rest.
class HttpFront {
  public:
    HttpFront(FrontOptions options, Metrics* metrics);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Adds a listener (`tls` null: plain HTTP, for the metrics on a private address). The
    // port bound back (port 0 takes a free one), or -1 and `error`. The front does not own
    // `tls` or `router`.
    int Listen(const std::string& host, int port, SSL_CTX* tls, const Router* router,
               std::string& error);

    // Serves until Stop(); then answers what is under way (up to a few seconds) and returns.
    void Run();
    // From any thread.
    void Stop();

  private:
    struct Listener {
        int fd = -1;
        SSL_CTX* tls = nullptr;
        const Router* router = nullptr;
    };
    // kHandshaking and kProcessing: a worker has the connection (its TLS state or its
    // request); the loop leaves it alone until the worker hands it back.
    enum class Phase { kHandshake, kHandshaking, kReading, kProcessing, kWriting, kDraining };
    enum class HandshakeStep { kNone, kDone, kWantMore, kFailed };
    struct Conn {
        uint64_t id = 0;
        int fd = -1;
        SSL* ssl = nullptr;
        const Listener* listener = nullptr;
        std::string peer;  // the address key it counts against
        Phase phase = Phase::kHandshake;
        std::string in, out;
        size_t out_done = 0;
        RequestParser parser;
        bool request_started = false, body_started = false, sent_continue = false;
        bool close_after = false;
        bool event_while_handshaking = false;  // the client sent more meanwhile
        int64_t deadline_ms = 0;               // 0: none (the request is with a worker)
        size_t drained = 0;
        explicit Conn(ParserLimits l) : parser(l) {}
    };
    struct Job {
        uint64_t conn;
        const Router* router;
        HttpRequest request;
        int64_t start_us;
        SSL* handshake = nullptr;  // set: a handshake step, not a request
    };
    struct Done {
        uint64_t conn;
        std::string bytes;
        bool keep_alive;
        HandshakeStep handshake = HandshakeStep::kNone;
    };
    enum class Flush { kDone, kPending, kFailed };

    void Accept(const Listener& l);
    void Drive(Conn& c);
    bool ReadAvailable(Conn& c);  // false: the peer is gone
    Flush FlushOut(Conn& c);
    void AnswerError(Conn& c, int status, const std::string& message);
    void StartDraining(Conn& c);
    void Close(Conn& c, const char* reason);
    void Sweep();
    void TakeDone();
    void TakeHandshake(Conn& c, HandshakeStep step);
    void Work();
    void Wake();
    int64_t NowMs() const;
    std::string ClientOf(const Conn& c, const HttpRequest& req) const;

    FrontOptions options_;
    Metrics* metrics_;
    int epoll_ = -1, wake_ = -1, spare_fd_ = -1;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::unordered_map<uint64_t, std::unique_ptr<Conn>> conns_;
    std::unordered_map<std::string, size_t> per_address_;
    uint64_t next_id_ = 1;
    std::atomic<bool> stopping_{false};

    std::mutex jobs_mutex_;
    std::condition_variable jobs_cv_;
    std::deque<Job> jobs_;
    bool workers_done_ = false;
    std::mutex done_mutex_;
    std::vector<Done> done_;
    std::vector<std::thread> workers_;
};

}  // namespace dawnforge::server
