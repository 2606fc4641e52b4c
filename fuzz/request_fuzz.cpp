// Arbitrary bytes, arriving in arbitrary pieces, for the server's request reader: whatever a
// client sends, it must never crash, never take more than it was given, and every request it
// completes or refuses must be one the front can answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "http_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte sets how many bytes each read from the socket brings (1 to 256).
    const size_t piece = static_cast<size_t>(data[0]) + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    dawnforge::server::ParserLimits limits;
    limits.max_header_bytes = 2048;
    limits.max_target_bytes = 512;
    limits.max_headers = 16;
    limits.max_body_bytes = 4096;
    dawnforge::server::RequestParser parser(limits);
    std::string received;
    for (size_t at = 0; at < input.size();) {
        const size_t n = std::min(piece, input.size() - at);
        received.append(input.substr(at, n));
        at += n;
        for (;;) {
            const auto state = parser.Parse(received);
            if (state == dawnforge::server::RequestParser::State::kError) {
                const int status = parser.error_status();
                if (status < 400 || status > 599 || parser.error_message().empty()) std::abort();
                return 0;  // the front answers and closes
            }
            if (state == dawnforge::server::RequestParser::State::kNeedMore) break;
            const size_t used = parser.consumed();
            if (used == 0 || used > received.size()) std::abort();
            const auto request = parser.Take();
            if (request.body.size() > limits.max_body_bytes || request.path.empty() ||
                request.method.empty()) {
                std::abort();
            }
            (void)request.Header("content-type");
            received.erase(0, used);
        }
    }
    return 0;
}
