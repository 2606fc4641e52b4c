// Random stored texts and random JSON for the save record's reader: nothing may crash, and
// whatever reads back must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/game_data.h"
#include "persistence/player_prefs_pro2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto store = dawnforge::PreferenceStore::OpenInMemory();
    static dawnforge::PlayerPrefsPro2 prefs = [] {
        dawnforge::PlayerPrefsPro2 p(*store);
        p.Init("KOVRADUNET");
        return p;
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    (void)prefs.GetClass_String<dawnforge::GameData>("gameData", input);
    dawnforge::GameData record;
    if (dawnforge::FromJsonText(input, record)) {
        dawnforge::GameData again;
        if (!dawnforge::FromJsonText(dawnforge::ToJsonText(record), again) || !(again == record)) {
            __builtin_trap();
        }
    }
    return 0;
}
