// Random stored texts and random JSON for the save record's reader: nothing may crash, and
// whatever reads back must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/encrypted_preferences.h"
#include "persistence/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto store = dawnforge::PreferenceStore::OpenInMemory();
    static dawnforge::EncryptedPreferences prefs = [] {
        dawnforge::EncryptedPreferences p(*store);
        p.Init("KOVRADUNET");
        return p;
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    (void)prefs.GetClassFromText<dawnforge::GameData>("gameData", input);
    dawnforge::GameData record;
    if (dawnforge::FromJsonText(input, record)) {
        dawnforge::GameData again;
        if (!dawnforge::FromJsonText(dawnforge::ToJsonText(record), again) || !(again == record)) {
            __builtin_trap();
        }
    }
    return 0;
}
