/*
 * Collects what the rules read (record, tables, random generator, event switches, culture) into
 * one context and serves lookups from it. Tools can pass these to a constructor, while a component
 * made by the engine receives them in Awake. There Awake has to run before Start, because Start
 * announces readiness and listeners may then use the rules at once.
 */
#include "rules/game_rules/game_rules.h"

#include "content/scene_settings.h"
#include "content/tables/data_table_manager.h"
#include "persistence/record_service.h"

namespace dawnforge {

GameRules::GameRules(RulesContext context) : context_(std::move(context)) {}

GameRules::GameRules(RecordService& manager, const DataTableManager& tables, Random& random,
                     const EventSwitches* events, const NumberCulture* culture)
    : GameRules(manager.gameData, tables, random, events, culture) {}

GameRules::GameRules(GameData& record, const DataTableManager& tables, Random& random,
                     const EventSwitches* events, const NumberCulture* culture) {
    context_.record = &record;
    context_.tables = &tables;
    context_.random = &random;
    context_.events = events;
    context_.culture = culture;
}

void GameRules::Awake() {
    if (!context_.tables) {
        auto on_ready = std::move(context_.on_ready);
        // This replaces the whole context, so the component's own callback is set aside first and
        // put back only if the services bring none.
        context_ = engine().GetSystem<RulesServices>().context;
        if (!context_.on_ready) context_.on_ready = std::move(on_ready);
    }
    if (!context_.record) {
        if (RecordService* manager = engine().EnsureService<RecordService>())
            context_.record = &manager->gameData;
    }
    if (!context_.random) context_.random = &engine().random();
}

void GameRules::Start() {
    RegisterInstance(this);
    if (context_.on_ready) context_.on_ready();
}

void GameRules::ApplySettings(const SceneSettings& settings) {
    MaxStage = settings.MaxStage;
    MaxStage_M1 = settings.MaxStage_M1;
    MaxStage_M2 = settings.MaxStage_M2;
    MaxWeaponNumber = settings.MaxWeaponNumber;
    MaxArtifactNumber = settings.MaxArtifactNumber;
    MaxArmorUpgradeNumber = settings.MaxArmorUpgradeNumber;
}

Random& GameRules::random() const {
    // The pointer is followed unchecked: a context built without a generator can't draw until
    // Awake has run.
    return *context_.random;
}

std::string GameRules::Text(int32_t id) const {
    return tables().InterfaceText(id);
}

std::string GameRules::Name(int32_t id) const {
    return tables().ContentName(id);
}

}  // namespace dawnforge
