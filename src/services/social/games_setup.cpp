/*
 * Turns the settings into a games service: the kind is read first, then the options for that kind
 * are filled in and moved into the new service. The caller owns the result.
 */
#include "services/social/games_setup.h"

#include "platform/config/settings.h"
#include "services/social/local_games_service.h"
#include "services/social/server_games_service.h"

namespace dawnforge {

std::filesystem::path CloudDirectory(const Settings& settings,
                                     const std::filesystem::path& data_dir) {
    // An empty value counts as unset: with data_dir "save" the folder is "save/cloud". A value
    // that is set is used as given, not joined to data_dir.
    const std::string dir = settings.Get("cloud_dir", "");
    return dir.empty() ? data_dir / "cloud" : std::filesystem::path(dir);
}

std::unique_ptr<GamesService> MakeGamesService(const Settings& settings,
                                               const std::filesystem::path& data_dir,
                                               std::string& error, PreferenceStore* store) {
    const std::string kind = settings.Get("games_service", "local");
    // Null with error left untouched; that is how a caller tells "off" from a setting that failed.
    if (kind == "off") return nullptr;
    if (kind == "local") {
        LocalGamesOptions o;
        o.cloud_dir = CloudDirectory(settings, data_dir);
        o.profile_file = data_dir / "games_profile.json";
        o.default_name = LocalGamesService::SystemUserName();
        o.name_override = settings.Get("player_name", "");
        return std::make_unique<LocalGamesService>(std::move(o));
    }
    if (kind == "server") {
        ServerGamesOptions o;
        o.server = GamesServerOptions::FromSettings(settings);
        if (o.server.url.empty()) {
            error = "games_service = server needs games_server_url";
            return nullptr;
        }
        o.name = settings.Get("player_name", "");
        if (o.name.empty()) o.name = LocalGamesService::SystemUserName();
        o.password = settings.Get("games_server_password", "");
        o.store = store;
        o.passphrase = settings.StorePassphrase();
        return std::make_unique<ServerGamesService>(std::move(o));
    }
    // The match is exact, so "Local" with a capital ends here as well.
    error = "games_service: '" + kind + "' is not one of local, server, off";
    return nullptr;
}

}  // namespace dawnforge
