/*
 * Turns the command line into a ServerOptions for either serving or one coupon command. Validators
 * check each value's form while CLI11 parses; after that the texts that hold two values are split,
 * the subcommand is turned into a CouponCommand and the secret and operator files are read. The
 * order of those later steps matters: help and coupon commands return before the checks that only
 * serving needs. A failure comes back as an empty optional with its message in `error`.
 */
#include "server_options.h"

#include <arpa/inet.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "coupon_service.h"
#include "platform/config/command_line.h"
#include "rules/coupon_rewards.h"

namespace dawnforge::server {

namespace {

constexpr const char* kAbout =
    "Serves the games service (accounts, the saved-game slot, leaderboards, achievements) "
    "over HTTPS, and the coupons. `coupon add|list|disable` manage the coupons in --db.";

// As in the other validators here, CLI11 takes an empty string as acceptance and other text as the
// error message. The bare "sqlite:" is tested first because it would pass the prefix test as well.
CLI::Validator DatabaseUrl() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            if (v == "sqlite:") return "sqlite: needs a file name";
            if (v.starts_with("sqlite:") || v.starts_with("postgresql://") ||
                v.starts_with("postgres://")) {
                return {};
            }
            return "must be sqlite:FILE or postgresql://..., not '" + v + "'";
        },
        "", "database");
}

// "HOST:PORT" with a port from 0 to 65535; the split happens after parsing.
bool SplitListen(const std::string& v, std::string& host, int& port) {
    // The last colon separates the port, so the colons of an IPv6 host stay in the host:
    // "::1:8443" gives "::1" and 8443.
    const size_t colon = v.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string p = v.substr(colon + 1);
    int n = -1;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
    // from_chars stops at the first character it cannot use, so "80x" is caught by the end test,
    // an empty port by ec and a number too big for an int by ec as well. It does accept a minus
    // sign, hence n < 0. The outputs are written only after these tests, so a refused text leaves
    // them unchanged.
    if (ec != std::errc{} || end != p.data() + p.size() || n < 0 || n > 65535) return false;
    host = v.substr(0, colon);
    port = n;
    return true;
}

// Runs the same split as the code after parsing and discards the parts, so a text accepted here
// cannot fail there.
CLI::Validator ListenAddress() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            std::string host;
            int port = 0;
            if (SplitListen(v, host, port)) return {};
            return "must be HOST:PORT with a port from 0 to 65535, not '" + v + "'";
        },
        "", "listen");
}

CLI::Validator IpAddress() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            in6_addr a6{};
            in_addr a4{};
            // inet_pton returns 1 only for a well-formed numeric address, so host names are
            // refused. The parsed bytes are not used.
            if (inet_pton(AF_INET, v.c_str(), &a4) == 1 ||
                inet_pton(AF_INET6, v.c_str(), &a6) == 1) {
                return {};
            }
            return "must be an IPv4 or IPv6 address, not '" + v + "'";
        },
        "", "address");
}

// CouponCodeProblem's text becomes the error message. `add` and `disable` share this check, so
// both accept the same codes.
CLI::Validator CouponCode() {
    return CLI::Validator([](std::string& v) { return CouponCodeProblem(v); }, "", "code");
}

// Only what the game can pay: the game and the server read the same rule.
CLI::Validator PayableReward() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            int64_t n = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole text must be one number that fits 64 bits before Payable judges it: "50x"
            // fails the end test and an overflow sets ec.
            if (ec != std::errc{} || end != v.data() + v.size() || !coupon_rewards::Payable(n)) {
                return coupon_rewards::PayableRange();
            }
            return {};
        },
        "", "reward");
}

CLI::Validator Date() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            // A negative result marks a text that is not a date. Only the form is checked here;
            // the value is converted again once parsing is over.
            if (CouponExpiryFromDate(v) < 0) return "must be a date YYYY-MM-DD, not '" + v + "'";
            return {};
        },
        "", "date");
}

// The first line of the file, without its line end.
bool ReadSecret(const std::string& file, std::string& secret, std::string& error) {
    std::ifstream in(file);
    // getline also fails on a file with no content, so that case gets the "cannot read" message,
    // while a blank first line gets the "is empty" one below.
    if (!in || !std::getline(in, secret)) {
        error = "cannot read the coupon secret from " + file;
        return false;
    }
    // getline removes only the \n, so a file with CRLF line ends would leave a \r in the secret,
    // and it would no longer equal the same secret read elsewhere: "abc\r\n" must give "abc".
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    if (secret.empty()) {
        error = "the coupon secret in " + file + " is empty";
        return false;
    }
    return true;
}

}  // namespace

// An empty optional means `error` holds the reason. Otherwise the caller looks at `help` first,
// then at `coupon`, and serves if neither is set; with either of them the certificate and the
// secrets have not been checked or loaded.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ServerOptions o;
    // Built from the struct's own defaults so that the help shows them, then split back into host
    // and port after parsing.
    std::string listen = o.host + ":" + std::to_string(o.port);
    CLI::App app(kAbout, "dawnforge-server");
    app.formatter(HelpFormatter());
    app.set_help_flag("-h,--help", "show this help and exit");
    app.add_option("--db", o.db,
                   "sqlite:FILE, or postgresql://... for several servers on one database")
        ->type_name("URL")
        ->check(DatabaseUrl())
        ->capture_default_str();
    // Neither this nor --key is marked required, because CLI11 would then demand them for the
    // coupon commands too. They are checked by hand after the coupon branch.
    app.add_option("--cert", o.cert, "the server's certificate chain (PEM)")
        ->type_name("FILE")
        ->check(NotEmpty("a file"));
    app.add_option("--key", o.key, "its private key (PEM)")
        ->type_name("FILE")
        ->check(NotEmpty("a file"));
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 takes a free one")
        ->type_name("ADDRESS")
        ->check(ListenAddress())
        ->capture_default_str();
    // The exception leaves the parse at once and is caught below. DAWNFORGE_VERSION must be a
    // string literal, since it is joined to the text by the preprocessor's rules for adjacent
    // literals.
    app.add_flag_callback(
        "--version", [] { throw CLI::CallForVersion("dawnforge-server " DAWNFORGE_VERSION, 0); },
        "show the version and exit");
    AddWholeOption(app, "--workers", o.workers, 1, 4096,
                   "request threads (one event loop holds the connections)")
        ->capture_default_str();
    AddWholeOption(app, "--max-connections", o.max_connections, 1, 1'000'000,
                   "open client connections at most")
        ->capture_default_str();
    AddWholeOption(app, "--max-per-address", o.max_per_address, 1, 1'000'000,
                   "open connections from one client address (an IPv6 /64) at most")
        ->capture_default_str();
    AddWholeOption(app, "--handshake-timeout", o.handshake_timeout_s, 1, 3600,
                   "seconds a client has to finish the TLS handshake")
        ->capture_default_str();
    AddWholeOption(app, "--header-timeout", o.header_timeout_s, 1, 3600,
                   "seconds from a request's first byte to the end of its headers")
        ->capture_default_str();
    AddWholeOption(app, "--body-timeout", o.body_timeout_s, 1, 3600,
                   "seconds from the end of a request's headers to the end of its body")
        ->capture_default_str();
    AddWholeOption(app, "--idle-timeout", o.idle_timeout_s, 1, 3600,
                   "seconds a kept-alive connection may wait between requests")
        ->capture_default_str();
    app.add_option("--trusted-proxy", o.trusted_proxies,
                   "an address whose X-Real-IP header names the client (the front's nginx); "
                   "it is not held to --max-per-address")
        ->type_name("ADDRESS")
        ->check(IpAddress());
    // Stays empty unless the option is given; metrics_host is then not set from it, and main opens
    // the metrics listener only for a host that is not empty.
    std::string metrics_listen;
    app.add_option("--metrics-listen", metrics_listen,
                   "HOST:PORT for GET /metrics (Prometheus text, plain HTTP): keep it private")
        ->type_name("ADDRESS")
        ->check(ListenAddress());
    AddWholeOption(app, "--db-connections", o.db_connections, 1, 4096, "database connections")
        ->capture_default_str();
    // The ceiling is 315,360,000 seconds, ten years of 365 days.
    AddWholeOption<int64_t>(app, "--token-ttl", o.token_ttl_s, 1, int64_t{10} * 365 * 24 * 3600,
                            "how long a sign-in lasts, in seconds")
        ->capture_default_str();
    AddWholeOption<int64_t>(app, "--sign-in-wait", o.sign_in_wait_ms, 1, 60'000,
                            "milliseconds of the first wait after too many failed sign-ins (it "
                            "doubles with each further one)")
        ->capture_default_str();
    AddWholeOption(app, "--pbkdf2-iterations", o.pbkdf2_iterations, 1, 100'000'000,
                   "for new password hashes")
        ->capture_default_str();
    std::string secret_file;
    app.add_option("--coupon-secret-file", secret_file,
                   "the coupon secret shared with the game (its first line); else "
                   "DAWNFORGE_COUPON_SECRET; without one coupons are not served")
        ->type_name("FILE")
        ->check(NotEmpty("a file"));
    std::string operator_file;
    app.add_option("--operator-file", operator_file,
                   "who may manage the coupons on the /operator page: NAME SECRET lines "
                   "(secrets of 16 characters or more); without it nobody can sign in there")
        ->type_name("FILE")
        ->check(NotEmpty("a file"));

    // The coupon commands take the same --db, before or after their own arguments.
    app.fallthrough();
    // No subcommand means serve. `coupon` itself needs exactly one of its own, which the choice of
    // kind after parsing relies on.
    app.require_subcommand(0, 1);
    // `add` and `disable` both write their CODE into this one object, which works because only one
    // of them can be given in a run.
    CouponCommand command;
    std::string expires;
    CLI::App* coupon = app.add_subcommand("coupon", "manage the coupons in --db");
    coupon->require_subcommand(1);
    CLI::App* add = coupon->add_subcommand("add", "add a coupon");
    add->fallthrough();
    add->add_option("CODE", command.code, "the code players type")->required()->check(CouponCode());
    add->add_option("--reward", command.reward,
                    "what it pays: gems, " + std::to_string(coupon_rewards::kFirstGems) + " to " +
                        std::to_string(coupon_rewards::kMaxGems) + " (" +
                        std::to_string(coupon_rewards::kResetTimers) +
                        ": the reward timers' reset)")
        ->type_name("N")
        ->check(PayableReward())
        ->required();
    AddWholeOption<int64_t>(*add, "--uses", command.uses, 1, 1'000'000'000,
                            "how many players may redeem it")
        ->required();
    add->add_option("--expires", expires, "the last day it can be redeemed (UTC)")
        ->type_name("YYYY-MM-DD")
        ->required()
        ->check(Date());
    CLI::App* list = coupon->add_subcommand("list", "list the coupons");
    list->fallthrough();
    CLI::App* disable = coupon->add_subcommand("disable", "stop a coupon being redeemed");
    disable->fallthrough();
    disable->add_option("CODE", command.code, "the coupon's code")->required()->check(CouponCode());
    for (CLI::App* sub : {coupon, add, list, disable}) {
        sub->formatter(HelpFormatter());
        sub->set_help_flag("-h,--help", "show this help and exit");
    }

    try {
        // CLI11 takes arguments off the back of the vector, so {"coupon", "list"} has to go in as
        // {"list", "coupon"}.
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them so
        app.parse(reversed);
    } catch (const CLI::CallForVersion& e) {
        o.help = true;
        o.help_text = std::string(e.what()) + "\n";
        return o;
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        o.help_text = app.help();
        // `coupon` comes last because it counts as parsed whenever one of its subcommands does:
        // `coupon add --help` must show the help of `add`, not that of its parent.
        for (CLI::App* sub : {add, list, disable, coupon}) {
            if (sub->parsed()) {
                o.help_text = sub->help();
                break;
            }
        }
        return o;
    } catch (const CLI::ParseError& e) {
        error = OneLineError(app, e);
        return std::nullopt;
    }
    // The result can be ignored: a given text has passed ListenAddress, and the default was put
    // together from o.host and o.port.
    SplitListen(listen, o.host, o.port);
    if (!metrics_listen.empty()) SplitListen(metrics_listen, o.metrics_host, o.metrics_port);
    if (coupon->parsed()) {
        // Exactly one of the three was given, so what is neither `add` nor `disable` is `list`.
        command.kind = add->parsed()       ? CouponCommand::Kind::kAdd
                       : disable->parsed() ? CouponCommand::Kind::kDisable
                                           : CouponCommand::Kind::kList;
        if (command.kind == CouponCommand::Kind::kAdd) {
            // Only `add` has --expires; for the others the text is empty and there is no date to
            // convert.
            command.expires_ms = CouponExpiryFromDate(expires);
        }
        o.coupon = command;
        return o;
    }
    if (o.cert.empty() || o.key.empty()) {
        error = "--cert and --key are required to serve; run with --help for more information";
        return std::nullopt;
    }
    // The file takes precedence over the environment variable. If it cannot be read, startup fails
    // instead of falling back to the variable, so a mistyped path is noticed. The variable's value
    // is used unchanged, without the line-end trimming that ReadSecret does.
    if (!secret_file.empty()) {
        if (!ReadSecret(secret_file, o.coupon_secret, error)) return std::nullopt;
    } else if (const char* env = std::getenv("DAWNFORGE_COUPON_SECRET")) {
        o.coupon_secret = env;
    }
    // Without the option the list of operators keeps its default; with it, a file that
    // ReadOperatorFile rejects stops the start.
    if (!operator_file.empty() && !ReadOperatorFile(operator_file, o.operators, error)) {
        return std::nullopt;
    }
    return o;
}

}  // namespace dawnforge::server
