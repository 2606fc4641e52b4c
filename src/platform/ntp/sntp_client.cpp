#include "platform/ntp/sntp_client.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

namespace dawnforge {

namespace {

// Seconds from 1900-01-01 (NTP's epoch) to 1970-01-01 (Unix's).
constexpr int64_t kNtpToUnixSeconds = 2208988800LL;

constexpr size_t kOriginateOffset = 24;
constexpr size_t kTransmitOffset = 40;

uint32_t ReadBig32(std::span<const uint8_t> b, size_t at) {
    return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
           (static_cast<uint32_t>(b[at + 2]) << 8) | static_cast<uint32_t>(b[at + 3]);
}

uint64_t ReadBig64(std::span<const uint8_t> b, size_t at) {
    return (static_cast<uint64_t>(ReadBig32(b, at)) << 32) | ReadBig32(b, at + 4);
}

void Say(std::string* why, const char* text) {
    if (why) *why = text;
}

// getaddrinfo has no time-out of its own (the resolver's is 5 s a try and more with
// retries), and the query blocks the frame, so the lookup runs on a thread of its own and
// is given up after the query's time-out; a lookup given up frees its answer when it ends.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    bool abandoned = false;
    int rc = 0;
    addrinfo* found = nullptr;
};

// A resolved address list, freed on every way out.
struct Addresses {
    addrinfo* list = nullptr;
    ~Addresses() {
        if (list) freeaddrinfo(list);
    }
};

// Empty on success (`out` holds the list), else why the name did not resolve.
std::string ResolveWithin(const std::string& host, const std::string& service, int timeout_ms,
                          Addresses& out) {
    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, host, service] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_DGRAM;
            hints.ai_protocol = IPPROTO_UDP;
            addrinfo* found = nullptr;
            const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
            std::lock_guard lock(lookup->mutex);
            if (lookup->abandoned) {
                if (found) freeaddrinfo(found);
                return;
            }
            lookup->rc = rc;
            lookup->found = rc == 0 ? found : nullptr;
            lookup->done = true;
            lookup->done_cv.notify_one();
        }).detach();
    } catch (const std::system_error& e) {
        return "cannot resolve " + host + ": " + e.what();
    }
    std::unique_lock lock(lookup->mutex);
    if (!lookup->done_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                  [&] { return lookup->done; })) {
        lookup->abandoned = true;
        return "cannot resolve " + host + ": no answer within the time-out";
    }
    if (lookup->rc != 0) return "cannot resolve " + host + ": " + gai_strerror(lookup->rc);
    out.list = lookup->found;
    return {};
}

// Closes the socket on every way out.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

uint64_t NtpMilliseconds(NtpTimestamp stamp) {
    return static_cast<uint64_t>(stamp.seconds) * 1000 +
           ((static_cast<uint64_t>(stamp.fraction) * 1000) >> 32);
}

int64_t NtpToUnixMilliseconds(NtpTimestamp stamp) {
    return static_cast<int64_t>(NtpMilliseconds(stamp)) - kNtpToUnixSeconds * 1000;
}

NtpTimestamp NtpFromUnixMilliseconds(int64_t unix_ms) {
    const int64_t ms = unix_ms + kNtpToUnixSeconds * 1000;
    const int64_t seconds = ms / 1000;
    const int64_t rest = ms % 1000;
    // Rounded up, so reading the stamp back gives the same millisecond.
    return {static_cast<uint32_t>(seconds), static_cast<uint32_t>(((rest << 32) + 999) / 1000)};
}

std::array<uint8_t, kSntpPacketSize> MakeSntpRequest(uint64_t nonce) {
    std::array<uint8_t, kSntpPacketSize> request{};
    request[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    for (int i = 0; i < 8; ++i) {
        request[kTransmitOffset + i] = static_cast<uint8_t>(nonce >> (56 - 8 * i));
    }
    return request;
}

std::optional<NtpTimestamp> ParseSntpReply(std::span<const uint8_t> reply, uint64_t nonce,
                                           std::string* why) {
    if (reply.size() != kSntpPacketSize) {
        Say(why, "reply is not 48 bytes");
        return std::nullopt;
    }
    if ((reply[0] & 0x07) != 4) {
        Say(why, "reply is not in server mode");
        return std::nullopt;
    }
    if (reply[1] == 0) {
        Say(why, "server sent a kiss-of-death (stratum 0)");
        return std::nullopt;
    }
    if (ReadBig64(reply, kOriginateOffset) != nonce) {
        Say(why, "reply does not answer our request");
        return std::nullopt;
    }
    const NtpTimestamp stamp{ReadBig32(reply, kTransmitOffset),
                             ReadBig32(reply, kTransmitOffset + 4)};
    if (stamp.seconds == 0 && stamp.fraction == 0) {
        Say(why, "reply has no transmit time");
        return std::nullopt;
    }
    return stamp;
}

SntpResult QuerySntp(const std::string& host, uint16_t port, int timeout_ms) {
    SntpResult result;
    if (timeout_ms < 1) timeout_ms = 1;  // zero would mean waiting for ever
    const auto started = std::chrono::steady_clock::now();
    Addresses addresses;
    if (std::string why = ResolveWithin(host, std::to_string(port), timeout_ms, addresses);
        !why.empty()) {
        result.error = std::move(why);
        return result;
    }
    // The lookup's time counts against the one time-out of the whole query.
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - started)
                           .count();
    timeout_ms = std::max(1, timeout_ms - static_cast<int>(spent));
    const addrinfo* found = addresses.list;
    Socket sock;
    sock.fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (sock.fd < 0) {
        result.error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
        return result;
    }
    timeval tv{};
    tv.tv_sec = timeout_ms / 1000;
    tv.tv_usec = static_cast<suseconds_t>((timeout_ms % 1000) * 1000);
    setsockopt(sock.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // Connected: the kernel drops datagrams from anyone but the server.
    const int connected = connect(sock.fd, found->ai_addr, found->ai_addrlen);
    if (connected != 0) {
        result.error = std::string("cannot reach ") + host + ": " + std::strerror(errno);
        return result;
    }

    std::random_device entropy;
    const uint64_t nonce = (static_cast<uint64_t>(entropy()) << 32) | entropy();
    const auto request = MakeSntpRequest(nonce);
    if (send(sock.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
        result.error = std::string("cannot send the request: ") + std::strerror(errno);
        return result;
    }
    // One byte more than a packet, so an oversized reply shows as such.
    std::array<uint8_t, kSntpPacketSize + 1> reply{};
    const ssize_t got = recv(sock.fd, reply.data(), reply.size(), 0);
    if (got < 0) {
        result.error = errno == EAGAIN || errno == EWOULDBLOCK
                           ? std::string("no reply within the time-out")
                           : std::string("cannot receive the reply: ") + std::strerror(errno);
        return result;
    }
    result.time = ParseSntpReply(std::span<const uint8_t>(reply.data(), static_cast<size_t>(got)),
                                 nonce, &result.error);
    return result;
}

}  // namespace dawnforge
