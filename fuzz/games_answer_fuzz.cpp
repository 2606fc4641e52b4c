// Arbitrary answers from the games server and the coupon service, as the game reads them:
// nothing may crash or throw, an answer with an error status is never read as a success
// (but a 409 save, which is the server's refusal), and every error says something.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lobby/coupons/coupon_manager.h"
#include "platform/http/games_answers.h"

namespace {

using namespace dawnforge;

template <class T>
void Check(const GamesResult<T>& r, long status, bool refusal_is_ok = false) {
    if (r.ok()) {
        const bool success = status >= 200 && status <= 299;
        if (!success && !(refusal_is_ok && status == 409)) std::abort();
    } else if (r.error().message.empty() || r.error().status != status) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // The first byte picks the reader, the next two the status (0: no answer at all).
    const int reader = data[0] % 10;
    const long status = (static_cast<long>(data[1]) << 8 | data[2]) % 600;
    const std::string body(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string transport = "connection reset";
    namespace a = games_answers;
    switch (reader) {
        case 0: {
            auto r = a::ReadSession(status, transport, body);
            Check(r, status);
            if (r.ok() && r.value().token.empty()) std::abort();  // a session has a token
            break;
        }
        case 1:
            Check(a::ReadEnded(status, transport, body), status);
            break;
        case 2:
            Check(a::ReadSlot(status, transport, body), status);
            break;
        case 3: {
            auto r = a::ReadSave(status, transport, body);
            Check(r, status, /*refusal_is_ok=*/true);
            if (r.ok() && r.value().saved != (status != 409)) std::abort();
            break;
        }
        case 4:
            Check(a::ReadScore(status, transport, body), status);
            break;
        case 5:
            Check(a::ReadEntries(status, transport, body), status);
            break;
        case 6: {
            auto r = a::ReadOwn(status, transport, body, "me");
            Check(r, status);
            if (r.ok() && r.value().name != "me") std::abort();
            break;
        }
        case 7:
            Check(a::ReadUnlock(status, transport, body), status);
            break;
        case 8:
            Check(a::ReadAchievements(status, transport, body), status);
            break;
        default: {
            // The coupon service's answer, and the reward it names.
            auto r = CouponManager::ParseResponse(body);
            if (r) (void)CouponManager::ReadReward(r->reward);
            break;
        }
    }
    return 0;
}
