/*
 * Wires the rules to their record, tables, random generator and optional services. They come
 * either through a constructor or, for a component made by the engine, from RulesServices in
 * Awake; Start then publishes the instance.
 */
#include "rules/data_base_script.h"

#include "content/data_table_manager.h"
#include "content/scene_settings.h"
#include "persistence/data_manager.h"

namespace dawnforge {

DataBaseScript::DataBaseScript(RulesContext context) : context_(std::move(context)) {}

DataBaseScript::DataBaseScript(DataManager& manager, const DataTableManager& tables, Random& random,
                               const Event_Main* events, const NumberCulture* culture)
    : DataBaseScript(manager.gameData, tables, random, events, culture) {}

DataBaseScript::DataBaseScript(GameData& record, const DataTableManager& tables, Random& random,
                               const Event_Main* events, const NumberCulture* culture) {
    context_.record = &record;
    context_.tables = &tables;
    context_.random = &random;
    context_.events = events;
    context_.culture = culture;
}

void DataBaseScript::Awake() {
    // Missing tables mark a context nobody supplied, so the whole of it is replaced, a record set
    // earlier included. Only on_ready is carried over, and the services' own callback wins over
    // it.
    if (!context_.tables) {
        auto on_ready = std::move(context_.on_ready);
        context_ = engine().GetSystem<RulesServices>().context;
        if (!context_.on_ready) context_.on_ready = std::move(on_ready);
    }
    // This follows the replacement above because the services may have brought a record of their
    // own.
    if (!context_.record) {
        if (DataManager* manager = Singleton<DataManager>::Instance(engine()))
            context_.record = &manager->gameData;
    }
    if (!context_.random) context_.random = &engine().random();
}

void DataBaseScript::Start() {
    // Registration comes first so that the on_ready callback can already find this instance.
    RegisterInstance(this);
    if (context_.on_ready) context_.on_ready();
}

void DataBaseScript::ApplySettings(const SceneSettings& settings) {
    MaxStage = settings.MaxStage;
    MaxStage_M1 = settings.MaxStage_M1;
    MaxStage_M2 = settings.MaxStage_M2;
    MaxWeaponNumber = settings.MaxWeaponNumber;
    MaxArtifactNumber = settings.MaxArtifactNumber;
    MaxArmorUpgradeNumber = settings.MaxArmorUpgradeNumber;
}

Random& DataBaseScript::random() const {
    return *context_.random;
}

std::string DataBaseScript::Text(int32_t id) const {
    return tables().GetLanguageData(id);
}

std::string DataBaseScript::Name(int32_t id) const {
    return tables().GetCsv_Name(id);
}

}  // namespace dawnforge
