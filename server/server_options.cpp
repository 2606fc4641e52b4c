#include "server_options.h"

#include <charconv>

namespace dawnforge::server {

namespace {

bool ParseInt(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

std::string ServerUsage() {
    return "usage: dawnforge-server --cert FILE --key FILE [options]\n"
           "Serves the games service (accounts, the saved-game slot, leaderboards,\n"
           "achievements) over HTTPS.\n"
           "\n"
           "  --db URL                 sqlite:FILE (default sqlite:dawnforge-server.db) or\n"
           "                           postgresql://... for several servers on one database\n"
           "  --cert FILE              the server's certificate chain (PEM)\n"
           "  --key FILE               its private key (PEM)\n"
           "  --listen HOST:PORT       default 127.0.0.1:8443; port 0 takes a free one\n"
           "  --workers N              request threads, one per open connection (256)\n"
           "  --db-connections N       database connections (16)\n"
           "  --token-ttl SECONDS      how long a sign-in lasts (2592000, 30 days)\n"
           "  --pbkdf2-iterations N    for new password hashes (600000)\n"
           "  --help                   this text\n";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        static const char* const kWithValue[] = {
            "--db",      "--cert",           "--key",       "--listen",
            "--workers", "--db-connections", "--token-ttl", "--pbkdf2-iterations"};
        bool known = false;
        for (const char* k : kWithValue) known = known || a == k;
        if (!known) {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        int64_t n = 0;
        if (a == "--db") {
            if (!v.starts_with("sqlite:") && !v.starts_with("postgresql://") &&
                !v.starts_with("postgres://")) {
                error = "--db must be sqlite:FILE or postgresql://...";
                return std::nullopt;
            }
            if (v == "sqlite:") {
                error = "--db sqlite: needs a file name";
                return std::nullopt;
            }
            o.db = v;
        } else if (a == "--cert") {
            o.cert = v;
        } else if (a == "--key") {
            o.key = v;
        } else if (a == "--listen") {
            const size_t colon = v.rfind(':');
            if (colon == std::string::npos || colon == 0 ||
                !ParseInt(v.substr(colon + 1), 0, 65535, n)) {
                error = "--listen must be HOST:PORT";
                return std::nullopt;
            }
            o.host = v.substr(0, colon);
            o.port = static_cast<int>(n);
        } else if (a == "--workers" || a == "--db-connections") {
            if (!ParseInt(v, 1, 4096, n)) {
                error = a + " must be a number from 1 to 4096";
                return std::nullopt;
            }
            (a == "--workers" ? o.workers : o.db_connections) = static_cast<int>(n);
        } else if (a == "--token-ttl") {
            if (!ParseInt(v, 1, int64_t{10} * 365 * 24 * 3600, n)) {
                error = "--token-ttl must be a number of seconds, at least 1";
                return std::nullopt;
            }
            o.token_ttl_s = n;
        } else if (a == "--pbkdf2-iterations") {
            if (!ParseInt(v, 1, 100'000'000, n)) {
                error = "--pbkdf2-iterations must be a number from 1 to 100000000";
                return std::nullopt;
            }
            o.pbkdf2_iterations = static_cast<int>(n);
        }
    }
    if (o.cert.empty() || o.key.empty()) {
        error = "--cert and --key are required (see --help)";
        return std::nullopt;
    }
    return o;
}

}  // namespace dawnforge::server
