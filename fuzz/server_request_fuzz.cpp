// Arbitrary bytes on a connection to the games server: the request reader takes them as
// they come (in two pieces, as a slow client sends them), and every request it completes
// goes through the server's own routes (accounts, sessions, the slot, boards,
// achievements, coupons) on an SQLite store in memory. Nothing may crash or throw, every
// answer is JSON, and the server never fails a request (no 500). The word TOKEN in the
// input stands for a live session's token, so the signed-in routes are reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "coupon_service.h"
#include "games_api.h"
#include "http_request.h"
#include "metrics.h"
#include "passwords.h"
#include "router.h"
#include "server_store.h"

namespace {

using namespace dawnforge::server;

struct Server {
    std::unique_ptr<ServerStore> store = OpenServerStore("sqlite::memory:", 1);
    Router router;
    Metrics metrics;
    std::unique_ptr<GamesApi> api;
    std::unique_ptr<CouponService> coupons;
    std::string token;

    Server() {
        ApiOptions o;
        o.pbkdf2_iterations = 1;  // hashing is not what is fuzzed
        api = std::make_unique<GamesApi>(router, *store, o);
        coupons = std::make_unique<CouponService>(CouponOptions{"fuzz secret", {}});
        coupons->Install(*api, *store);
        Coupon c;
        c.code = "FUZZ";
        c.reward = 100;
        c.uses = 3;
        c.expires_ms = int64_t{1} << 50;
        store->AddCoupon(c, 0);
        // A player whose session the input can use.
        HttpRequest req;
        req.method = "POST";
        req.path = "/v1/accounts";
        req.body = R"({"name":"fuzzer","password":"password1"})";
        req.client = "127.0.0.1";
        HttpResponse res;
        router.Dispatch(req, res);
        token = nlohmann::json::parse(res.body)["token"].get<std::string>();
    }
};

std::string WithToken(std::string_view in, const std::string& token) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t found = in.find("TOKEN", at);
        out.append(in.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out += token;
        at = found + 5;
    }
}

void Answer(Server& s, HttpRequest& req) {
    req.client = "127.0.0.1";
    HttpResponse res;
    s.metrics.ObserveRequest(s.router.Dispatch(req, res), res.status, 0.001);
    if (res.status < 200 || res.status >= 600 || res.status == 500) std::abort();
    const auto body = nlohmann::json::parse(res.body, nullptr, false);
    if (!body.is_object()) std::abort();
    if (res.status >= 400 && !body.contains("error")) std::abort();
    (void)SerializeResponse(res, req.keep_alive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Server server;
    if (size < 1) return 0;
    const std::string input = WithToken(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), server.token);
    // The first byte says where the first piece ends.
    const size_t split = input.empty() ? 0 : data[0] % (input.size() + 1);
    ParserLimits limits;
    limits.max_body_bytes = 64u << 10;
    RequestParser parser(limits);
    std::string buffer = input.substr(0, split);
    bool second_piece = false;
    for (int requests = 0; requests < 16;) {
        const auto state = parser.Parse(buffer);
        if (state == RequestParser::State::kError) {
            if (parser.error_status() < 400 || parser.error_status() > 505) std::abort();
            if (parser.error_message().empty()) std::abort();
            break;
        }
        if (state == RequestParser::State::kNeedMore) {
            if (second_piece) break;
            buffer += input.substr(split);
            second_piece = true;
            continue;
        }
        const size_t used = parser.consumed();
        if (used == 0 || used > buffer.size()) std::abort();
        HttpRequest req = parser.Take();
        buffer.erase(0, used);
        Answer(server, req);
        ++requests;
    }
    (void)server.metrics.Render();
    return 0;
}
