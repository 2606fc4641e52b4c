#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "persistence/services.h"
#include "services/social/games_service.h"

namespace dawnforge {

class PreferenceStore;
class Settings;

// The games service the setting "games_service" names: "local" (the default, embedded),
// "server" or "off". Nothing for "off"; nothing with `error` set for a value this build
// cannot serve. "cloud_dir" (default DATA_DIR/cloud) holds the local service's slot and
// boards; "player_name" names the local profile or the server's account (default: the
// system user name). The server is "games_server_url", signed in with
// "games_server_password"; its session is kept in `store`, encrypted with the store
// passphrase.
std::unique_ptr<GamesService> MakeGamesService(const Settings& settings,
                                               const std::filesystem::path& data_dir,
                                               std::string& error,
                                               PreferenceStore* store = nullptr);

// The folder of the local service's slots and boards.
std::filesystem::path CloudDirectory(const Settings& settings,
                                     const std::filesystem::path& data_dir);

// The signed-in player's name for the data manager.
class GamesIdentity : public SocialIdentity {
  public:
    explicit GamesIdentity(const GamesService* games = nullptr) : games_(games) {}
    void Set(const GamesService* games) { games_ = games; }
    std::string PlayerName() const override {
        return games_ != nullptr && games_->IsLogined() ? games_->Get_User_Name() : std::string();
    }

  private:
    const GamesService* games_;
};

}  // namespace dawnforge
