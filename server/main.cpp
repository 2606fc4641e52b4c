// dawnforge-server: the games service over HTTPS.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "coupon_service.h"
#include "games_api.h"
#include "server_options.h"
#include "sql.h"

using namespace dawnforge::server;

namespace {

// Milliseconds since the Unix epoch, read from the wall clock rather than a steady one, because a
// coupon's expiry is a calendar instant that must mean the same thing after a restart.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The operator's coupon commands; the exit status.
int RunCouponCommand(ServerStore& store, const CouponCommand& c) {
    // Every kind returns from its own case, so the return after the switch is reached only by a
    // value outside the enum. A StoreError is not caught here; it travels up to main, which prints
    // it and exits with 1.
    switch (c.kind) {
        case CouponCommand::Kind::kAdd: {
            Coupon coupon;
            coupon.code = c.code;
            coupon.reward = c.reward;
            coupon.uses = c.uses;
            coupon.expires_ms = c.expires_ms;
            if (!store.AddCoupon(coupon, NowMs())) {
                std::cerr << "dawnforge-server: the coupon " << c.code << " exists already\n";
                return 1;
            }
            std::cout << "added " << c.code << ": reward " << c.reward << ", " << c.uses
                      << " uses, until " << CouponExpiryDate(c.expires_ms) << "\n";
            return 0;
        }
        case CouponCommand::Kind::kList: {
            // One reading of the clock serves the whole list, so all rows are judged at the same
            // instant.
            const int64_t now = NowMs();
            std::cout << "code\treward\tused\tuses\tlast day\tstate\n";
            for (const Coupon& k : store.Coupons()) {
                // The first matching state wins. A coupon with 5 of 5 uses gone and its last day
                // past shows "expired", not "sold out", and a disabled one shows "disabled"
                // whatever its date or count. The test is >= because expires_ms is already the
                // first instant after the last day.
                const char* state = k.disabled            ? "disabled"
                                    : now >= k.expires_ms ? "expired"
                                    : k.used >= k.uses    ? "sold out"
                                                          : "open";
                std::cout << k.code << "\t" << k.reward << "\t" << k.used << "\t" << k.uses << "\t"
                          << CouponExpiryDate(k.expires_ms) << "\t" << state << "\n";
            }
            return 0;
        }
        case CouponCommand::Kind::kDisable:
            if (!store.DisableCoupon(c.code)) {
                std::cerr << "dawnforge-server: there is no coupon " << c.code << "\n";
                return 1;
            }
            std::cout << "disabled " << c.code << "\n";
            return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "dawnforge-server: " << error << "\n";
        return 1;
    }
    if (options->help) {
        std::cout << options->help_text;
        return 0;
    }

    if (options->coupon) {
        try {
            // One connection is enough, since the command runs on this thread alone. Returning
            // from here also means that no certificate, signal mask or port is touched, so coupons
            // can be managed while a server is running on the same database.
            auto store = OpenServerStore(options->db, 1);
            return RunCouponCommand(*store, *options->coupon);
        } catch (const StoreError& e) {
            std::cerr << "dawnforge-server: " << e.what() << "\n";
            return 1;
        }
    }

    // Stop cleanly on SIGINT/SIGTERM: block them in every thread and wait for them in one.
    // A client hanging up mid-answer must not kill the process.
    signal(SIGPIPE, SIG_IGN);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before the
    // store, the server and the waiting thread exist. A thread started earlier would leave the
    // signals unblocked, and their default action would end the process at once.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // Declared before the server and the API so that it is destroyed after them; the API holds a
    // reference to it.
    std::unique_ptr<ServerStore> store;
    try {
        store = OpenServerStore(options->db, static_cast<size_t>(options->db_connections));
    } catch (const StoreError& e) {
        std::cerr << "dawnforge-server: " << e.what() << "\n";
        return 1;
    }

    httplib::SSLServer server(options->cert.c_str(), options->key.c_str());
    if (!server.is_valid()) {
        std::cerr << "dawnforge-server: cannot load the certificate " << options->cert
                  << " and the key " << options->key << "\n";
        return 1;
    }
    ApiOptions api_options;
    api_options.token_ttl_s = options->token_ttl_s;
    api_options.pbkdf2_iterations = options->pbkdf2_iterations;
    // The body limit exceeds the slot limit by 64 KB, 1,048,576 + 65,536 = 1,114,112 bytes, so
    // that a slot of the largest size still fits together with the JSON around it.
    GamesApi::ConfigureServer(server, options->workers, api_options.max_slot_bytes + (64u << 10));
    GamesApi api(server, *store, api_options);
    // Services beside the games service install their routes here.
    std::vector<std::unique_ptr<ServerExtension>> extensions;
    extensions.push_back(
        std::make_unique<CouponService>(CouponOptions{options->coupon_secret, {}}));
    // The routes are added before the server listens, so no request can meet a half-built set.
    for (auto& e : extensions) e->Install(api, *store);

    // Binding is separate from listening so that the real port is known, and can be printed,
    // before the first request. Both ways of failing end up as a port of zero or less; the message
    // below uses options->port because the local copy has been overwritten by then.
    int port = options->port;
    if (port == 0) {
        port = server.bind_to_any_port(options->host);
    } else if (!server.bind_to_port(options->host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::cerr << "dawnforge-server: cannot listen on " << options->host << ":" << options->port
                  << "\n";
        return 1;
    }
    // The first line of output: scripts and tests read the port from it.
    std::cout << "dawnforge-server: listening on " << options->host << ":" << port << std::endl;

    // The thread sleeps in sigwait until one of the blocked signals arrives, then makes
    // listen_after_bind return on the main thread. It is detached because nothing else would wake
    // it if the server stopped for another reason.
    std::thread([&server, stop_signals] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        server.stop();
    }).detach();
    server.listen_after_bind();
    return 0;
}
