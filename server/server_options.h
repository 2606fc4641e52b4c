#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dawnforge::server {

struct ServerOptions {
    std::string db = "sqlite:dawnforge-server.db";
    std::string cert, key;  // PEM files; both required
    std::string host = "127.0.0.1";
    int port = 8443;  // 0: any free port (the one taken is printed)
    int workers = 256;
    int db_connections = 16;
    int64_t token_ttl_s = 30 * 24 * 3600;
    int pbkdf2_iterations = 600'000;
    bool help = false;
    std::string help_text;  // what --help prints
};

// Nothing and a one-line `error` for a bad command line (the house command-line style, the
// same as the game's).
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                std::string& error);

}  // namespace dawnforge::server
