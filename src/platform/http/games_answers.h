#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/http/games_server_client.h"

// What the game reads out of the games server's answers, apart from the transfer itself:
// each takes the HTTP status (0 when the server did not answer, with the transfer's
// `transport_error`) and the body, and gives the value or a plain-language error. Whatever
// the body holds, nothing here throws; a field of the wrong type reads as empty or zero.
namespace dawnforge::games_answers {

// A 2xx answer with a token; another status gives the server's own "error" line.
GamesResult<GamesSession> ReadSession(long status, const std::string& transport_error,
                                      const std::string& body);
// Sign-out: the sessions ended.
GamesResult<int64_t> ReadEnded(long status, const std::string& transport_error,
                               const std::string& body);
GamesResult<CloudSlot> ReadSlot(long status, const std::string& transport_error,
                                const std::string& body);
// A 409 with the server's copy is a refusal (saved false), not an error.
GamesResult<CloudSave> ReadSave(long status, const std::string& transport_error,
                                const std::string& body);
GamesResult<ScoreReport> ReadScore(long status, const std::string& transport_error,
                                   const std::string& body);
// A board's top list or the entries around the player.
GamesResult<std::vector<BoardEntry>> ReadEntries(long status, const std::string& transport_error,
                                                 const std::string& body);
// The player's own entry; `name` is the signed-in player's.
GamesResult<BoardEntry> ReadOwn(long status, const std::string& transport_error,
                                const std::string& body, const std::string& name);
GamesResult<bool> ReadUnlock(long status, const std::string& transport_error,
                             const std::string& body);
GamesResult<std::vector<UnlockedAchievement>> ReadAchievements(long status,
                                                               const std::string& transport_error,
                                                               const std::string& body);

}  // namespace dawnforge::games_answers
