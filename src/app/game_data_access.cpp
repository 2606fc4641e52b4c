/*
 * Opens a data directory for the tools as a store, its settings and an awake manager, moves such a
 * set onto a copy in memory, or builds the encrypted layer alone. Settings are loaded first
 * because they supply the passphrase. Failures return null or false with the reason in `error`.
 */
#include "app/game_data_access.h"

#include "platform/config/paths.h"

namespace dawnforge {

std::unique_ptr<GameDataAccess> OpenGameData(const CommonOptions& common, std::string& error,
                                             PreferenceStore::Mode mode) {
    auto access = std::make_unique<GameDataAccess>();
    const auto data_dir = DataDirectory(common.data_dir);
    std::string settings_error;
    access->settings = Settings::Load(ConfigDirectory(), &settings_error);
    // Bad settings end the call before the store is opened.
    if (!settings_error.empty()) {
        error = settings_error;
        return nullptr;
    }
    access->store = PreferenceStore::Open(data_dir, error, mode);
    if (!access->store) return nullptr;
    access->device = std::make_unique<DesktopDeviceInfo>(data_dir);
    RecordServiceContext ctx;
    ctx.store = access->store.get();
    ctx.passphrase = access->settings.StorePassphrase();
    ctx.device = access->device.get();
    access->manager = std::make_unique<RecordService>(std::move(ctx));
    access->manager->Awake();
    return access;
}

bool PlayOnMemoryCopy(GameDataAccess& access, std::string& error) {
    std::unique_ptr<PreferenceStore> copy = access.store->CopyToMemory();
    if (!copy) {
        error = "the store in " + access.store->Directory().string() + " could not be read";
        return false;
    }
    RecordServiceContext ctx;
    ctx.store = copy.get();
    ctx.passphrase = access.settings.StorePassphrase();
    ctx.device = access.device.get();
    // The old manager is replaced while the store it was given still exists; the move below then
    // frees that store. `ctx.store` stays valid, as moving a unique_ptr keeps the object's
    // address.
    access.manager = std::make_unique<RecordService>(std::move(ctx));
    access.store = std::move(copy);
    access.manager->Awake();
    return true;
}

std::unique_ptr<EncryptedPreferences> OpenDetachedPrefs(std::unique_ptr<PreferenceStore>& holder,
                                                        std::string& error) {
    Settings settings = Settings::Load(ConfigDirectory(), &error);
    if (!error.empty()) return nullptr;
    // The prefs are built on this store, so the caller must keep `holder` as long as the result.
    holder = PreferenceStore::OpenInMemory();
    auto prefs = std::make_unique<EncryptedPreferences>(*holder);
    prefs->Init(settings.StorePassphrase());
    return prefs;
}

}  // namespace dawnforge
