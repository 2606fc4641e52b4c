/*
 * Serves HTTP over plain and TLS sockets with one epoll loop and a pool of worker threads. The
 * thread in Run owns the connections and moves each through its phases in Drive: handshake,
 * reading, processing, writing, then reading again or closing. Handshake steps and parsed requests
 * go to the workers through jobs_; results come back through done_, and a write to wake_ makes the
 * loop collect them. Each queue has its own mutex, while the connection table has none and belongs
 * to the loop. Call Listen before Run, and destroy the object only after Run has returned.
 */
#include "http_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/log/log.h"

namespace dawnforge::server {

namespace {

// Wake-up, listeners and connections share the 64-bit epoll value: 0 is the wake-up, the top bit
// marks a listener with its index below it, and the rest are connection ids. So a connection id
// must not be 0 or reach the top bit.
constexpr uint64_t kWakeId = 0;
constexpr uint64_t kListenerBit = uint64_t{1} << 63;
constexpr size_t kReadChunk = 16u << 10;
// After an answer that refuses a request, what the client still sends is read and thrown
// away for a moment: closing at once would reset the connection before it reads the answer.
constexpr int kDrainMs = 2'000;
constexpr size_t kMaxDrainBytes = 16u << 20;
// How long Run waits after a stop for requests in progress before it closes their connections
// regardless.
constexpr int kStopGraceMs = 5'000;

// Forward secrecy and authenticated encryption only; TLS 1.3's suites are all AEAD.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

// A clock that does not jump when the system time is set, so deadlines and durations stay right.
// Its values cannot be compared with wall-clock times.
int64_t SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string SockaddrText(const sockaddr_storage& a) {
    char buf[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, buf, sizeof buf);
    } else if (a.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, buf, sizeof buf);
    }
    return buf;
}

}  // namespace

// On failure returns null with error filled in. On success the caller owns the context and must
// keep it alive while a listener uses it: HttpFront frees its connections' SSL objects but not the
// context.
SSL_CTX* MakeServerTls(const std::string& cert, const std::string& key, std::string& error) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (ctx == nullptr) {
        error = "cannot make a TLS context";
        return nullptr;
    }
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_options(
        ctx, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_COMPRESSION);
    // Partial writes let SSL_write return after part of the data, which FlushOut tracks in
    // out_done. The moving buffer mode is needed because c.out may grow, and so be reallocated,
    // between a blocked write and its retry; OpenSSL would otherwise reject the new address.
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER |
                              SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_set_cipher_list(ctx, kTls12Suites) != 1 ||
        SSL_CTX_set1_groups_list(ctx, "X25519:P-256:P-384") != 1 ||
        SSL_CTX_use_certificate_chain_file(ctx, cert.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(ctx) != 1) {
        // OpenSSL keeps errors in a queue per thread, and SSL_get_error looks at it. A leftover
        // entry could make a later call on a healthy connection look failed, hence the clearing
        // after failures throughout.
        ERR_clear_error();
        SSL_CTX_free(ctx);
        error = "cannot load the certificate " + cert + " and the key " + key;
        return nullptr;
    }
    return ctx;
}

// Gives one spelling per client for counting. IPv4 stays whole, while IPv6 is cut to its first 64
// bits, since one customer commonly holds a whole /64 and could change address freely within it.
// Text that is not an address gives an empty string.
std::string AddressKey(const std::string& text) {
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        char buf[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &v4, buf, sizeof buf);
        return buf;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return {};
    char buf[INET6_ADDRSTRLEN];
    // Must come before the zeroing below: a mapped IPv4 address sits in the last four bytes, so
    // the cut to /64 would give all such clients the same key.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        inet_ntop(AF_INET, &v6.s6_addr[12], buf, sizeof buf);
        return buf;
    }
    std::memset(&v6.s6_addr[8], 0, 8);
    inet_ntop(AF_INET6, &v6, buf, sizeof buf);
    return std::string(buf) + "/64";
}

HttpFront::HttpFront(FrontOptions options, Metrics* metrics)
    : options_(std::move(options)), metrics_(metrics) {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Held back so that at the descriptor limit one can still be freed to refuse a client.
    spare_fd_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeId;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    // At least one worker even if the option is 0 or negative, or queued jobs would wait forever.
    // They start last because they use the descriptors made above.
    for (int i = 0; i < std::max(1, options_.workers); ++i)
        workers_.emplace_back([this] { Work(); });
}

// The workers are joined first: they may still hold an SSL object, and they write to wake_ after
// each job. Jobs still queued are run before they exit, so the routers must outlive this call too.
HttpFront::~HttpFront() {
    {
        std::lock_guard lock(jobs_mutex_);
        workers_done_ = true;
    }
    jobs_cv_.notify_all();
    for (auto& t : workers_) t.join();
    for (auto& [id, c] : conns_) {
        if (c->ssl) SSL_free(c->ssl);
        close(c->fd);
    }
    for (auto& l : listeners_) {
        if (l->fd >= 0) close(l->fd);
    }
    close(wake_);
    close(epoll_);
    if (spare_fd_ >= 0) close(spare_fd_);
}

int64_t HttpFront::NowMs() const {
    return SteadyUs() / 1000;
}

// Returns the port in use, which is how a caller learns the number the system picked for port 0,
// or -1 with error set. A null tls makes a plain listener. The first resolved address that can be
// bound is used.
int HttpFront::Listen(const std::string& host, int port, SSL_CTX* tls, const Router* router,
                      std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found) != 0 ||
        found == nullptr) {
        error = "cannot resolve " + host;
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, 4096) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        error = "cannot listen on " + host + ":" + service;
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    const int taken = bound.ss_family == AF_INET6
                          ? ntohs(reinterpret_cast<sockaddr_in6&>(bound).sin6_port)
                          : ntohs(reinterpret_cast<sockaddr_in&>(bound).sin_port);
    auto l = std::make_unique<Listener>();
    l->fd = fd;
    l->tls = tls;
    l->router = router;
    epoll_event ev{};
    ev.events = EPOLLIN;
    // The index this listener is about to take. It stays valid because a stop closes the
    // descriptor but leaves the entry in place, and connections keep pointers to it.
    ev.data.u64 = kListenerBit | listeners_.size();
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
    listeners_.push_back(std::move(l));
    return taken;
}

// Leaves the closing to Run, whose thread owns the sockets. Connections already being answered get
// a grace period.
void HttpFront::Stop() {
    stopping_ = true;
    Wake();
}

// Several writes before the loop reads add up to one event, so TakeDone has to take the whole list
// each time. If the write fails because the counter is full, the descriptor is readable already.
void HttpFront::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wake_, &one, sizeof one);
}

void HttpFront::Run() {
    std::vector<epoll_event> events(256);
    int64_t next_sweep = NowMs() + 100;
    int64_t stop_by = 0;
    for (;;) {
        if (stopping_ && stop_by == 0) {
            // No new connections; idle ones go now, the rest once answered.
            stop_by = NowMs() + kStopGraceMs;
            for (auto& l : listeners_) {
                epoll_ctl(epoll_, EPOLL_CTL_DEL, l->fd, nullptr);
                close(l->fd);
                l->fd = -1;
            }
            // Collected first because Close erases from conns_, which would break the loop over
            // it. A connection with a half-received request counts as idle here and is dropped.
            std::vector<Conn*> idle;
            for (auto& [id, c] : conns_) {
                if (c->phase == Phase::kHandshaking) {
                    continue;  // closed when its worker hands it back
                } else if (c->phase != Phase::kProcessing && c->phase != Phase::kWriting) {
                    idle.push_back(c.get());
                } else {
                    c->close_after = true;
                }
            }
            for (Conn* c : idle) Close(*c, nullptr);
        }
        if (stop_by != 0 && (conns_.empty() || NowMs() >= stop_by)) break;

        // The 100 ms limit keeps the sweep and the stop deadline running when no events come. An
        // interrupted wait returns -1, and the loop below then does nothing.
        const int n = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 100);
        for (int i = 0; i < n; ++i) {
            // An id instead of a pointer: if an earlier event in this batch closed the connection,
            // the lookup finds nothing, where a pointer would dangle.
            const uint64_t id = events[i].data.u64;
            if (id == kWakeId) {
                // The counter is reset before the results are taken. The other way round, a result
                // added between the two steps would have its signal wiped and would wait for the
                // next one.
                uint64_t count;
                [[maybe_unused]] ssize_t r = read(wake_, &count, sizeof count);
                TakeDone();
            } else if (id & kListenerBit) {
                const Listener& l = *listeners_[id & ~kListenerBit];
                if (l.fd >= 0) Accept(l);
            } else if (auto it = conns_.find(id); it != conns_.end()) {
                Drive(*it->second);
            }
        }
        if (NowMs() >= next_sweep) {
            Sweep();
            next_sweep = NowMs() + 100;
        }
    }
    // A connection a worker still shakes hands on is freed after the workers stop.
    for (auto it = conns_.begin(); it != conns_.end();) {
        Conn& c = *it->second;
        ++it;
        if (c.phase != Phase::kHandshaking) Close(c, nullptr);
    }
}

// Takes waiting clients until accept4 reports that there are none left. A refused client is closed
// without an answer and counted under its reason.
void HttpFront::Accept(const Listener& l) {
    for (;;) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        const int fd =
            accept4(l.fd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if ((errno == EMFILE || errno == ENFILE) && spare_fd_ >= 0) {
                // Out of descriptors: take the one waiting and hang up on it, or the
                // listener stays readable and the loop spins.
                close(spare_fd_);
                const int refused = accept4(l.fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (refused >= 0) close(refused);
                spare_fd_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (metrics_) metrics_->CountDropped("no_descriptors");
                continue;
            }
            return;
        }
        const std::string text = SockaddrText(addr);
        std::string peer = AddressKey(text);
        // Compares the full address as inet_ntop writes it, not the shortened key, so entries in
        // trusted_proxies must use that same spelling.
        const bool trusted =
            std::find(options_.trusted_proxies.begin(), options_.trusted_proxies.end(), text) !=
            options_.trusted_proxies.end();
        // The overall limit applies to everyone, the one per address not to proxies, since many
        // players share a proxy's address. With a limit of 3, the fourth connection is refused.
        const char* refuse = nullptr;
        if (conns_.size() >= options_.max_connections) {
            refuse = "full";
        } else if (!trusted && per_address_[peer] >= options_.max_per_address) {
            refuse = "per_address";
        }
        if (refuse != nullptr) {
            close(fd);
            // Looking up the count creates an entry of 0 for a new address; it is removed so that
            // the map holds only addresses with open connections.
            if (per_address_[peer] == 0) per_address_.erase(peer);
            if (metrics_) metrics_->CountDropped(refuse);
            continue;
        }
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto owned = std::make_unique<Conn>(options_.limits);
        Conn& c = *owned;
        c.id = next_id_++;
        c.fd = fd;
        c.listener = &l;
        // An empty peer marks a trusted proxy from here on: Close does not lower a count for it,
        // and ClientOf reads the header instead.
        c.peer = trusted ? std::string() : peer;
        if (!c.peer.empty()) ++per_address_[c.peer];
        if (l.tls) {
            c.ssl = SSL_new(l.tls);
            SSL_set_fd(c.ssl, fd);
            SSL_set_accept_state(c.ssl);
            c.phase = Phase::kHandshake;
            // Covers the whole handshake: further steps do not renew it, so a client cannot
            // stretch it by sending a little at a time.
            c.deadline_ms = NowMs() + options_.handshake_timeout_ms;
        } else {
            c.phase = Phase::kReading;
            c.deadline_ms = NowMs() + options_.header_timeout_ms;
        }
        epoll_event ev{};
        // Registered once for all phases and edge-triggered, so epoll reports a change and not a
        // state. Code that stops before the socket would block must come back by itself, as no new
        // event is promised.
        ev.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
        ev.data.u64 = c.id;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
        // The Conn lives on the heap, so c stays valid after the move. Drive may destroy it, so
        // nothing may use c after that call.
        conns_.emplace(c.id, std::move(owned));
        if (metrics_) ++metrics_->open_connections;
        // A TLS client's first message comes as an event (epoll reports one that is there
        // already when the socket is added); a plain one may have sent its request.
        if (!l.tls) Drive(c);
    }
}

// False means the peer has closed or the connection failed; true means nothing more to read now,
// or that the buffer is full. The cap bounds the memory of one connection, and bytes beyond it
// stay in the socket until Drive reads again.
bool HttpFront::ReadAvailable(Conn& c) {
    const size_t cap =
        options_.limits.max_header_bytes + options_.limits.max_body_bytes + kReadChunk;
    char buf[kReadChunk];
    while (c.in.size() < cap) {
        if (c.ssl) {
            const int n = SSL_read(c.ssl, buf, sizeof buf);
            if (n > 0) {
                c.in.append(buf, static_cast<size_t>(n));
                continue;
            }
            const int err = SSL_get_error(c.ssl, n);
            if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return true;
            ERR_clear_error();
            return false;
        }
        const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.in.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        return false;
    }
    return true;
}

// Sends from out_done onwards, so a partly sent answer needs no copying. The caller must close the
// connection on kFailed and wait for an event on kPending.
HttpFront::Flush HttpFront::FlushOut(Conn& c) {
    bool progressed = false;
    while (c.out_done < c.out.size()) {
        const char* data = c.out.data() + c.out_done;
        const size_t left = c.out.size() - c.out_done;
        if (c.ssl) {
            const int n =
                SSL_write(c.ssl, data, static_cast<int>(std::min<size_t>(left, 1u << 30)));
            if (n > 0) {
                c.out_done += static_cast<size_t>(n);
                progressed = true;
                continue;
            }
            const int err = SSL_get_error(c.ssl, n);
            if (err == SSL_ERROR_WANT_WRITE || err == SSL_ERROR_WANT_READ) break;
            ERR_clear_error();
            return Flush::kFailed;
        }
        const ssize_t n = send(c.fd, data, left, MSG_NOSIGNAL);
        if (n > 0) {
            c.out_done += static_cast<size_t>(n);
            progressed = true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        return Flush::kFailed;
    }
    // Each bit of progress renews the deadline, so a slow client that keeps reading gets its whole
    // answer and a stalled one is cut off. A 100 Continue goes out in kReading and must not change
    // the deadline for the request.
    if (progressed && c.phase == Phase::kWriting) {
        c.deadline_ms = NowMs() + options_.write_timeout_ms;
    }
    if (c.out_done < c.out.size()) return Flush::kPending;
    c.out.clear();
    c.out_done = 0;
    return Flush::kDone;
}

// Adds to c.out instead of replacing it, since part of a 100 Continue may still be unsent. The
// connection must close afterwards because the start of a next request is no longer known. The
// caller carries on in Drive, which does the sending.
void HttpFront::AnswerError(Conn& c, int status, const std::string& message) {
    HttpResponse res;
    SetJsonError(res, status, message);
    c.out += SerializeResponse(res, false);
    c.close_after = true;
    c.phase = Phase::kWriting;
    c.deadline_ms = NowMs() + options_.write_timeout_ms;
    if (metrics_) metrics_->ObserveRequest("malformed", status, 0);
}

// Closes only the sending side: the client sees the end of the answer while its remaining bytes
// can still be received.
void HttpFront::StartDraining(Conn& c) {
    if (c.ssl) SSL_shutdown(c.ssl);
    ERR_clear_error();
    shutdown(c.fd, SHUT_WR);
    c.phase = Phase::kDraining;
    c.deadline_ms = NowMs() + kDrainMs;
}

// Runs the connection until it has to wait: continue enters the new phase at once, return waits
// for an event or a worker. It may destroy c, so callers must not touch c afterwards.
void HttpFront::Drive(Conn& c) {
    for (;;) {
        switch (c.phase) {
            case Phase::kHandshake: {
                // A handshake step does costly key work that would hold up all other connections,
                // so a worker does it. The flag is cleared before the job is queued, so events
                // from then on are remembered.
                c.phase = Phase::kHandshaking;
                c.event_while_handshaking = false;
                {
                    std::lock_guard lock(jobs_mutex_);
                    jobs_.push_back({c.id, nullptr, {}, 0, c.ssl});
                }
                jobs_cv_.notify_one();
                return;
            }
            case Phase::kHandshaking:
                // Edge-triggered: an event the worker may have missed is not lost.
                c.event_while_handshaking = true;
                return;
            case Phase::kReading: {
                if (FlushOut(c) == Flush::kFailed) {  // a 100 Continue on its way
                    Close(c, nullptr);
                    return;
                }
                const size_t before = c.in.size();
                if (!ReadAvailable(c)) {
                    Close(c, nullptr);
                    return;
                }
                if (c.in.empty()) return;
                // The first bytes replace the idle deadline with the one for headers. It is set
                // once per request, so sending one byte at a time does not extend it.
                if (!c.request_started) {
                    c.request_started = true;
                    c.deadline_ms = NowMs() + options_.header_timeout_ms;
                } else if (c.in.size() == before && !c.parser.headers_done()) {
                    return;  // nothing new
                }
                const auto state = c.parser.Parse(c.in);
                if (state == RequestParser::State::kError) {
                    AnswerError(c, c.parser.error_status(), c.parser.error_message());
                    continue;
                }
                if (state == RequestParser::State::kNeedMore) {
                    // Likewise set once, when the headers are complete: the body as a whole has to
                    // arrive within this time.
                    if (c.parser.headers_done() && !c.body_started) {
                        c.body_started = true;
                        c.deadline_ms = NowMs() + options_.body_timeout_ms;
                    }
                    if (c.parser.expects_continue() && !c.sent_continue) {
                        c.sent_continue = true;
                        c.out += "HTTP/1.1 100 Continue\r\n\r\n";
                        if (FlushOut(c) == Flush::kFailed) {
                            Close(c, nullptr);
                            return;
                        }
                    }
                    return;
                }
                const size_t used = c.parser.consumed();
                HttpRequest req = c.parser.Take();
                // Removes just this request; a pipelined one behind it stays in the buffer until
                // the answer is sent.
                c.in.erase(0, used);
                req.client = ClientOf(c, req);
                c.phase = Phase::kProcessing;
                // Zero means no deadline: Sweep leaves the connection alone while a worker
                // answers.
                c.deadline_ms = 0;
                c.request_started = c.body_started = c.sent_continue = false;
                // Has to be read before req is moved into the job below.
                c.close_after = !req.keep_alive || stopping_;
                {
                    std::lock_guard lock(jobs_mutex_);
                    jobs_.push_back({c.id, c.listener->router, std::move(req), SteadyUs()});
                }
                jobs_cv_.notify_one();
                return;
            }
            case Phase::kProcessing:
                return;  // the next request waits in the socket until this one is answered
            case Phase::kWriting: {
                const Flush f = FlushOut(c);
                if (f == Flush::kFailed) {
                    Close(c, nullptr);
                    return;
                }
                if (f == Flush::kPending) return;
                if (c.close_after) {
                    // After a parse error more of the refused request may still arrive, so the
                    // connection is drained first. Otherwise it is closed right away.
                    if (c.parser.error_status() != 0) {
                        StartDraining(c);
                        continue;
                    }
                    if (c.ssl) SSL_shutdown(c.ssl);
                    ERR_clear_error();
                    Close(c, nullptr);
                    return;
                }
                // Goes on to read instead of returning: data that came during the answer has
                // already used up its event, so waiting could leave it unnoticed.
                c.phase = Phase::kReading;
                c.deadline_ms = NowMs() + options_.idle_timeout_ms;
                continue;  // a pipelined request may be waiting already
            }
            case Phase::kDraining: {
                char buf[kReadChunk];
                for (;;) {
                    // Reads the raw socket even under TLS, since the bytes are thrown away and
                    // need no decrypting. The total in c.drained runs across events, so a client
                    // that keeps sending is cut off.
                    const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
                    if (n > 0) {
                        c.drained += static_cast<size_t>(n);
                        if (c.drained > kMaxDrainBytes) break;
                        continue;
                    }
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                        return;
                    }
                    break;
                }
                Close(c, nullptr);
                return;
            }
        }
    }
}

// The result is the client key that sign-ins are throttled by. The header counts only on a proxy's
// connection, so a direct client cannot choose its own key. Requests from a proxy without a usable
// address share the key "proxy".
std::string HttpFront::ClientOf(const Conn& c, const HttpRequest& req) const {
    if (!c.peer.empty()) return c.peer;
    // A trusted proxy: its word for the client, when it gives a real address.
    std::string named = AddressKey(req.Header("x-real-ip"));
    return named.empty() ? std::string("proxy") : named;
}

// A null reason closes without counting a drop. The SSL object goes before its socket, and the
// count raised in Accept is lowered, with the entry erased at zero.
void HttpFront::Close(Conn& c, const char* reason) {
    if (reason != nullptr && metrics_) metrics_->CountDropped(reason);
    epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
    if (c.ssl) SSL_free(c.ssl);
    close(c.fd);
    if (!c.peer.empty()) {
        auto it = per_address_.find(c.peer);
        if (it != per_address_.end() && --it->second == 0) per_address_.erase(it);
    }
    if (metrics_) --metrics_->open_connections;
    conns_.erase(c.id);  // destroys c
}

void HttpFront::Sweep() {
    const int64_t now = NowMs();
    std::vector<std::pair<Conn*, const char*>> late;
    for (auto& [id, c] : conns_) {
        if (c->deadline_ms == 0 || now < c->deadline_ms) continue;
        // A worker may be using the SSL object, so closing here would free it under that thread.
        // TakeHandshake checks the same deadline later.
        if (c->phase == Phase::kHandshaking) continue;  // looked at when handed back
        const char* reason = nullptr;
        switch (c->phase) {
            case Phase::kHandshake:
                reason = "handshake_timeout";
                break;
            case Phase::kReading:
                reason = c->body_started      ? "body_timeout"
                         : c->request_started ? "header_timeout"
                                              : nullptr;  // an idle kept-alive connection
                break;
            case Phase::kWriting:
                reason = "write_timeout";
                break;
            default:
                break;
        }
        late.emplace_back(c.get(), reason);
    }
    // Closed after the scan because Close erases from the map being walked.
    for (auto& [c, reason] : late) Close(*c, reason);
}

void HttpFront::TakeDone() {
    std::vector<Done> done;
    {
        std::lock_guard lock(done_mutex_);
        // Swapping keeps the lock short, so workers can add results while these are being sent.
        done.swap(done_);
    }
    for (Done& d : done) {
        auto it = conns_.find(d.conn);
        if (it == conns_.end()) continue;  // closed while its request was answered
        Conn& c = *it->second;
        if (d.handshake != HandshakeStep::kNone) {
            TakeHandshake(c, d.handshake);
            continue;
        }
        c.out = std::move(d.bytes);
        c.out_done = 0;
        // Keeps a close_after that was already set: a stop or the request itself may have asked
        // for it while the worker ran.
        c.close_after = c.close_after || !d.keep_alive || stopping_;
        c.phase = Phase::kWriting;
        c.deadline_ms = NowMs() + options_.write_timeout_ms;
        // Writes at once, because a socket that has been writable all along gives no new event.
        Drive(c);
    }
}

void HttpFront::TakeHandshake(Conn& c, HandshakeStep step) {
    if (step == HandshakeStep::kFailed) {
        Close(c, "handshake_failed");
    } else if (stopping_) {
        Close(c, nullptr);
    } else if (step == HandshakeStep::kDone) {
        // The request may have arrived along with the end of the handshake, so Drive looks for it
        // now and not at the next event.
        c.phase = Phase::kReading;
        c.deadline_ms = NowMs() + options_.header_timeout_ms;
        Drive(c);
    } else if (NowMs() >= c.deadline_ms) {
        Close(c, "handshake_timeout");
    } else {
        // Usually the next event starts the next step. If one came while the worker was busy, it
        // will not be repeated, so the step is queued now.
        c.phase = Phase::kHandshake;
        if (c.event_while_handshaking) Drive(c);
    }
}

void HttpFront::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobs_mutex_);
            jobs_cv_.wait(lock, [&] { return workers_done_ || !jobs_.empty(); });
            // Reached with an empty queue only when workers_done_ is set, so jobs already queued
            // are finished first.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (job.handshake != nullptr) {
            // The loop does not touch the connection until this step is handed back.
            const int r = SSL_do_handshake(job.handshake);
            const int err = r == 1 ? SSL_ERROR_NONE : SSL_get_error(job.handshake, r);
            const HandshakeStep step = r == 1 ? HandshakeStep::kDone
                                       : (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE)
                                           ? HandshakeStep::kWantMore
                                           : HandshakeStep::kFailed;
            ERR_clear_error();
            {
                std::lock_guard lock(done_mutex_);
                // Added before Wake, or the loop could wake, find the list empty and sleep again.
                done_.push_back({job.conn, {}, false, step});
            }
            Wake();
            continue;
        }
        HttpResponse res;
        std::string route;
        try {
            route = job.router->Dispatch(job.request, res);
        } catch (const std::exception& e) {
            LogError(std::string("request failed: ") + e.what());
            // Drops whatever the handler had filled in before it threw, so no half-made answer
            // goes out with the 500.
            res = {};
            SetJsonError(res, 500, "the request failed");
            route = "failed";
        }
        const bool keep_alive = job.request.keep_alive;
        std::string bytes = SerializeResponse(res, keep_alive);
        if (metrics_) {
            // Measured from when the loop queued the request, so time spent waiting for a free
            // worker is included.
            metrics_->ObserveRequest(route, res.status, double(SteadyUs() - job.start_us) / 1e6);
        }
        LogInfo(job.request.method + " " + job.request.path + " " + std::to_string(res.status));
        {
            std::lock_guard lock(done_mutex_);
            done_.push_back({job.conn, std::move(bytes), keep_alive});
        }
        Wake();
    }
}

}  // namespace dawnforge::server
