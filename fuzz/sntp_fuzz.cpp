// Feeds arbitrary datagrams to the reply reader: whatever a time server (or anyone else on
// the network) sends, it must never crash, and a reply it accepts must be a well-formed
// server answer to our request.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "platform/ntp/sntp_client.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    uint64_t nonce = 0;
    std::memcpy(&nonce, data, sizeof nonce);
    const std::span<const uint8_t> reply(data + 8, size - 8);
    std::string why;
    const auto stamp = dawnforge::ParseSntpReply(reply, nonce, &why);
    if (stamp) {
        if (reply.size() != dawnforge::kSntpPacketSize) std::abort();
        if ((reply[0] & 0x07) != 4 || reply[1] == 0) std::abort();
        if (stamp->seconds == 0 && stamp->fraction == 0) std::abort();
        (void)dawnforge::NtpMilliseconds(*stamp);
        (void)dawnforge::NtpToUnixMilliseconds(*stamp);
    } else if (why.empty()) {
        std::abort();  // a refusal always says why
    }
    return 0;
}
