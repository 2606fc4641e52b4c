#include "server_options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/config/command_line.h"

namespace dawnforge::server {

namespace {

constexpr const char* kAbout =
    "Serves the games service (accounts, the saved-game slot, leaderboards, achievements) "
    "over HTTPS.";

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
    const size_t colon = v.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string p = v.substr(colon + 1);
    int n = -1;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
    if (ec != std::errc{} || end != p.data() + p.size() || n < 0 || n > 65535) return false;
    host = v.substr(0, colon);
    port = n;
    return true;
}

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

}  // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ServerOptions o;
    std::string listen = o.host + ":" + std::to_string(o.port);
    CLI::App app(kAbout, "dawnforge-server");
    app.formatter(HelpFormatter());
    app.set_help_flag("-h,--help", "show this help and exit");
    app.add_option("--db", o.db,
                   "sqlite:FILE, or postgresql://... for several servers on one database")
        ->type_name("URL")
        ->check(DatabaseUrl())
        ->capture_default_str();
    app.add_option("--cert", o.cert, "the server's certificate chain (PEM)")
        ->type_name("FILE")
        ->required()
        ->check(NotEmpty("a file"));
    app.add_option("--key", o.key, "its private key (PEM)")
        ->type_name("FILE")
        ->required()
        ->check(NotEmpty("a file"));
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 takes a free one")
        ->type_name("ADDRESS")
        ->check(ListenAddress())
        ->capture_default_str();
    AddWholeOption(app, "--workers", o.workers, 1, 4096, "request threads, one per connection")
        ->capture_default_str();
    AddWholeOption(app, "--db-connections", o.db_connections, 1, 4096, "database connections")
        ->capture_default_str();
    AddWholeOption<int64_t>(app, "--token-ttl", o.token_ttl_s, 1, int64_t{10} * 365 * 24 * 3600,
                            "how long a sign-in lasts, in seconds")
        ->capture_default_str();
    AddWholeOption(app, "--pbkdf2-iterations", o.pbkdf2_iterations, 1, 100'000'000,
                   "for new password hashes")
        ->capture_default_str();
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them so
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        o.help_text = app.help();
        return o;
    } catch (const CLI::ParseError& e) {
        error = OneLineError(app, e);
        return std::nullopt;
    }
    SplitListen(listen, o.host, o.port);
    return o;
}

}  // namespace dawnforge::server
