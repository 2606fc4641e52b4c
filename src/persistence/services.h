#pragma once

#include <string>

#include "persistence/game_data.h"

namespace dawnforge {

class PreferenceStore;

// The games service as the data manager sees it: the signed-in player's name.
class SocialIdentity {
  public:
    virtual ~SocialIdentity() = default;
    // The signed-in player's display name, or "" when signed out.
    virtual std::string PlayerName() const = 0;
};

// Until the games service exists, nobody is ever signed in.
class SignedOutIdentity : public SocialIdentity {
  public:
    std::string PlayerName() const override { return {}; }
};

// The timed-offer clock as the data manager sees it at save time.
class OfferClockHook {
  public:
    virtual ~OfferClockHook() = default;
    // True once the clock has copied its timers from the record.
    virtual bool IsUp() const = 0;
    // Copies the running offer clocks into the record and stamps "TIME_SAVE".
    virtual void BeforeSave(GameData& record, PreferenceStore& prefs) = 0;
};

// The cloud-save component as the data manager sees it.
class CloudSaveHook {
  public:
    virtual ~CloudSaveHook() = default;
    virtual bool IsLogined() const = 0;
    // A saved-game slot is held and open.
    virtual bool IsSlotOpen() const = 0;
    // Opens the slot when signed in and none is held.
    virtual void OpenSlotIfSignedIn() = 0;
    // Writes the cloud copy: the stored text of a record with that much play time. A
    // silent write (not `explicit_save`) never replaces a copy with more play time.
    virtual void Save_Cloud(const std::string& data, double played_seconds, bool explicit_save) = 0;
};

}  // namespace dawnforge
