#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../boot/boot_fixture.h"
#include "equipment/weapon_screen/weapon_bag.h"
#include "equipment/weapon_screen/weapon_scene.h"
#include "equipment/weapon_screen/weapon_screen.h"
#include "lobby/hub/lobby_scene.h"
#include "lobby/stage_select/stage_select_scene.h"
#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"
#include "rules/event_switches.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge::test {

// The game booted on an in-memory store with the lobby and the weapon screen registered.
// The record is set up by the test before `Enter`, the way a stored record would be.
struct WeaponWorld : BootWorld {
    EventSwitches events;

    WeaponWorld() {
        engine->GetSystem<GameServices>().events = &events;
        ConnectLocalization(*engine, store.get(), &content->tables, nullptr);
        engine->RegisterScene("3_Lobby", BuildLobbyScene);
        engine->RegisterScene("7_Select", BuildSelectScene);
        engine->RegisterScene("5_Weapon", BuildWeaponScene);
        store->SetInt("REVIEW", 1);  // the lobby's review prompt stays out of the way
        Boot();
        Run(0.6);
    }
    ~WeaponWorld() { engine->Shutdown(); }

    RecordService& data() { return *engine->EnsureService<RecordService>(); }
    GameData& record() { return data().gameData; }
    WeaponScreen& ws() { return *WeaponScreen::instance; }

    // Fills the inventory from slot 0: {index, plus, lock} each; the rest empty.
    void Give(const std::vector<weapon_bag::Slot>& slots) {
        for (int k = 0; k < weapon_bag::kSlots; ++k) {
            const size_t i = static_cast<size_t>(k);
            weapon_bag::Write(record(), k, i < slots.size() ? slots[i] : weapon_bag::Slot{});
        }
    }

    void Enter(const char* scene = "5_Weapon") {
        engine->LoadScene(scene);
        Run(0.1);
        ASSERT_EQ(engine->sceneName(), scene);
    }

    GameObject& One(const std::string& path) {
        auto found = engine->GetSystem<UiSystem>().FindPath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        if (found.size() != 1) throw std::runtime_error("no single " + path);
        return *found[0];
    }
    bool Shown(const std::string& path) { return One(path).activeInHierarchy(); }
    std::string Text(const std::string& path) {
        Label* l = One(path).GetComponent<Label>();
        return l != nullptr ? l->text() : "<no label>";
    }
    float Alpha(const std::string& path) { return One(path).GetComponent<Widget>()->alpha; }
    bool Click(const std::string& path) {
        std::string why;
        const bool ok = engine->GetSystem<UiSystem>().ClickObject(One(path), &why);
        engine->Step(1.0 / 60.0);
        return ok;
    }
    void Back() {
        engine->GetSystem<InputState>().PressBack();
        engine->Step(1.0 / 60.0);
    }
    // The system message on screen now; "" when none.
    std::string Message() {
        EffectManager* fx = EffectManager::instance;
        GameObject* m = fx != nullptr ? fx->OB_INS_TXT.get() : nullptr;
        if (m == nullptr || m->isDestroying()) return "";
        for (GameObject* c : m->transform().children()) {
            if (c->name() == "Label_Message") return c->GetComponent<Label>()->text();
        }
        return "";
    }
    void ClearMessage() {
        if (EffectManager* fx = EffectManager::instance) {
            if (GameObject* m = fx->OB_INS_TXT.get()) engine->Destroy(*m);
        }
        engine->Step(1.0 / 60.0);
    }
    // The stored record, read back from the store as the next run would.
    GameData Stored() {
        GameData now = record();
        data().LoadData();
        GameData stored = record();
        record() = now;
        return stored;
    }
};

}  // namespace dawnforge::test
