#pragma once

#include <memory>
#include <string>

#include "app/cli.h"
#include "persistence/record_service.h"
#include "platform/config/settings.h"
#include "platform/device/device_info.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

// The store, settings and data manager of one data directory, as the tools open them.
struct GameDataAccess {
    std::unique_ptr<PreferenceStore> store;
    Settings settings;
    std::unique_ptr<DesktopDeviceInfo> device;
    std::unique_ptr<RecordService> manager;  // awake (key derived), not started
};

// Opens the data directory of `common`; on failure returns nullptr with `error` set. The
// commands that only look open it read-only: they work on a folder that cannot be written.
std::unique_ptr<GameDataAccess> OpenGameData(
    const CommonOptions& common, std::string& error,
    PreferenceStore::Mode mode = PreferenceStore::Mode::ReadWrite);

// Moves `access` onto a writable in-memory copy of its store (and lets the folder go): what
// is then saved stays in memory. False with `error` set when the store could not be copied.
bool PlayOnMemoryCopy(GameDataAccess& access, std::string& error);

// The encrypted layer alone, for the format tools that never touch a store.
std::unique_ptr<EncryptedPreferences> OpenDetachedPrefs(std::unique_ptr<PreferenceStore>& holder,
                                                        std::string& error);

}  // namespace dawnforge
