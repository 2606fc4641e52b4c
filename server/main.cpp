// dawnforge-server: the games service over HTTPS.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "coupon_service.h"
#include "games_api.h"
#include "http_front.h"
#include "metrics.h"
#include "server_options.h"
#include "sql.h"
#include "web_pages.h"

using namespace dawnforge::server;

namespace {

// Milliseconds since the Unix epoch. It reads the wall clock, not a steady one, because the result
// is compared with expires_ms, a calendar time kept with the coupon.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The operator's coupon commands; the exit status.
int RunCouponCommand(ServerStore& store, const CouponCommand& c) {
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
            const int64_t now = NowMs();
            std::cout << "code\treward\tused\tuses\tlast day\tstate\n";
            for (const Coupon& k : store.Coupons()) {
                // The first condition that holds names the state: a disabled coupon past its date
                // shows "disabled", and one with 5 of 5 uses taken and its date past shows
                // "expired". The instant expires_ms itself already counts as expired.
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
    // --version ends here too, since the parser hands its text over in help_text.
    if (options->help) {
        std::cout << options->help_text;
        return 0;
    }

    // A coupon command needs one database connection but no certificate, port or signal handling,
    // so it runs and returns before these are set up.
    if (options->coupon) {
        try {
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
    // A new thread inherits the signal mask of its creator, so this must come before the server's
    // threads start. A thread with the signals unblocked could take one and end the process at
    // once. The sigwait below also needs them blocked.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // Every connection is a descriptor: take all the system allows this process.
    rlimit files{};
    // Raising the soft limit up to the hard one needs no privilege. If setrlimit fails, the old
    // limit stays in force, and the second getrlimit below sees whichever applies.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // Declared before the API, the pages, the metrics and the front, which work with it: locals
    // are destroyed in reverse order, so the store outlives them.
    std::unique_ptr<ServerStore> store;
    try {
        store = OpenServerStore(options->db, static_cast<size_t>(options->db_connections));
    } catch (const StoreError& e) {
        std::cerr << "dawnforge-server: " << e.what() << "\n";
        return 1;
    }

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(
        MakeServerTls(options->cert, options->key, error), &SSL_CTX_free);
    if (!tls) {
        std::cerr << "dawnforge-server: " << error << "\n";
        return 1;
    }

    Router router;
    ApiOptions api_options;
    api_options.token_ttl_s = options->token_ttl_s;
    api_options.pbkdf2_iterations = options->pbkdf2_iterations;
    api_options.name_rule.first_wait_ms = options->sign_in_wait_ms;
    api_options.address_rule.first_wait_ms = options->sign_in_wait_ms;
    GamesApi api(router, *store, api_options);
    // Services beside the games service install their routes here.
    std::vector<std::unique_ptr<ServerExtension>> extensions;
    extensions.push_back(
        std::make_unique<CouponService>(CouponOptions{options->coupon_secret, {}}));
    // Router has no lock and answers with the first route that matches, so routes are added before
    // the front runs, and the order of these installations decides between overlapping patterns.
    for (auto& e : extensions) e->Install(api, *store);
    WebOptions web_options;
    web_options.operators = options->operators;
    WebPages web(*store, web_options);
    web.Install(router);

    Metrics metrics;
    metrics.pool = [&store] {
        const auto u = store->DatabasePool();
        return Metrics::Pool{u.in_use, u.open, u.size};
    };
    // A router of its own keeps this route off the public listener, which is given `router` alone.
    Router metrics_router;
    metrics_router.Add("GET", "/metrics", "/metrics",
                       [&metrics](const HttpRequest&, HttpResponse& res) {
                           res.content_type = "text/plain; version=0.0.4";
                           res.body = metrics.Render();
                       });

    FrontOptions front_options;
    front_options.workers = options->workers;
    front_options.max_connections = static_cast<size_t>(options->max_connections);
    front_options.max_per_address = static_cast<size_t>(options->max_per_address);
    // The options are in seconds and the front wants milliseconds: 30 becomes 30,000. The parser's
    // ceiling of 3600 gives 3,600,000, which fits an int.
    front_options.handshake_timeout_ms = options->handshake_timeout_s * 1000;
    front_options.header_timeout_ms = options->header_timeout_s * 1000;
    front_options.body_timeout_ms = options->body_timeout_s * 1000;
    front_options.idle_timeout_ms = options->idle_timeout_s * 1000;
    front_options.limits.max_body_bytes = api.max_body_bytes();
    front_options.trusted_proxies = options->trusted_proxies;
    // A few descriptors stay for the database, the log and the listeners.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        const size_t reserve = 64 + static_cast<size_t>(options->db_connections);
        // With a limit of 1024 and 8 database connections, reserve is 72 and room is 952. A limit
        // of 80 is not above 72 + 16, so room is 16; the test also keeps the unsigned subtraction
        // from wrapping. The min below can lower the operator's number but never raise it.
        const size_t room = files.rlim_cur > reserve + 16 ? files.rlim_cur - reserve : 16;
        front_options.max_connections = std::min(front_options.max_connections, room);
    }
    HttpFront front(front_options, &metrics);

    // The returned port is the one to announce: when the option is 0, the system picks the number.
    const int port = front.Listen(options->host, options->port, tls.get(), &router, error);
    if (port <= 0) {
        std::cerr << "dawnforge-server: cannot listen on " << options->host << ":" << options->port
                  << "\n";
        return 1;
    }
    int metrics_port = 0;
    if (!options->metrics_host.empty()) {
        metrics_port = front.Listen(options->metrics_host, options->metrics_port, nullptr,
                                    &metrics_router, error);
        if (metrics_port <= 0) {
            std::cerr << "dawnforge-server: cannot listen on " << options->metrics_host << ":"
                      << options->metrics_port << " for the metrics\n";
            return 1;
        }
    }
    // The first line of output: scripts and tests read the port from it.
    std::cout << "dawnforge-server: listening on " << options->host << ":" << port << std::endl;
    if (metrics_port > 0) {
        std::cout << "dawnforge-server: metrics on " << options->metrics_host << ":" << metrics_port
                  << std::endl;
    }

    // sigwait takes one blocked signal as an ordinary return value, so Stop is called from a
    // normal thread and not from a signal handler, where few calls are allowed. The thread is
    // detached because a join would hang if no signal came.
    std::thread([&front, stop_signals] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        front.Stop();
    }).detach();
    front.Run();
    return 0;
}
