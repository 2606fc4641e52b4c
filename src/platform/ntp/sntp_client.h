#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dawnforge {

// An NTP time stamp: whole seconds since 1900-01-01 00:00 UTC and a binary fraction.
struct NtpTimestamp {
    uint32_t seconds = 0;
    uint32_t fraction = 0;
    friend bool operator==(const NtpTimestamp&, const NtpTimestamp&) = default;
};

// Milliseconds since 1900-01-01 00:00 UTC: seconds x 1000 + fraction x 1000 / 2^32.
uint64_t NtpMilliseconds(NtpTimestamp stamp);
// The same instant as milliseconds since 1970-01-01 00:00 UTC.
int64_t NtpToUnixMilliseconds(NtpTimestamp stamp);
// And back: the stamp of an instant given as milliseconds since 1970-01-01 00:00 UTC.
NtpTimestamp NtpFromUnixMilliseconds(int64_t unix_ms);

constexpr size_t kSntpPacketSize = 48;

// The 48-byte client request: version 3, client mode (byte 0 = 0x1B), and `nonce` as the
// transmit time stamp, which a real server echoes back as the reply's originate stamp.
std::array<uint8_t, kSntpPacketSize> MakeSntpRequest(uint64_t nonce);

// Reads the transmit time stamp of a server's reply to the request carrying `nonce`.
// Anything else is no answer: a reply that is not exactly 48 bytes, not in server mode,
// from stratum 0 (a kiss-of-death), with a zero transmit stamp, or not answering our
// request (another originate stamp). `why` (if given) says which.
std::optional<NtpTimestamp> ParseSntpReply(std::span<const uint8_t> reply, uint64_t nonce,
                                           std::string* why = nullptr);

struct SntpResult {
    std::optional<NtpTimestamp> time;  // empty: no answer
    std::string error;                 // why there was no answer, for the debug log
};

// One SNTP query over UDP: resolves `host` (first address), sends the request and waits
// for the reply, all within `timeout_ms` (the game uses 3000), the name lookup included.
// Blocking; never throws.
SntpResult QuerySntp(const std::string& host, uint16_t port, int timeout_ms = 3000);

}  // namespace dawnforge
