/*
 * Frames the building of a screen scene: BeginScreenScene lays the backdrop and the root, the
 * caller hangs its widgets under that root, and FinishScreenScene adds effects, fonts and music.
 * Finishing has to come last, because the font walk reaches only labels that already exist.
 */
#include "services/screen/screen_scene.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

void SetFonts(GameObject& root, int font) {
    if (Label* l = root.GetComponent<Label>()) l->font = font;
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) SetFonts(*child, font);
    }
}

}  // namespace

GameObject& BeginScreenScene(Engine& engine, const std::string& root_name) {
    Panel& bg = ui::AddPanel(engine, nullptr, "Background", Panel::Style::kBackdrop,
                             Anchor::kStretch, {}, {});
    bg.depth = -10;
    GameObject& root = engine.CreateObject(root_name);
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    return root;
}

void FinishScreenScene(Engine& engine, GameObject& root) {
    AddEffectManager(engine);
    const auto& services = engine.GetSystem<GameServices>();
    // Without a store the language falls back to 0.
    const int language = services.store != nullptr ? services.store->GetInt("Language") : 0;
    SetFonts(root, FontManager::FontFor(language));
    SoundPlayer& sound = engine.GetSystem<SoundPlayer>();
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Started only when nothing or another track is playing, so moving between lobby-side screens
    // does not begin the music again.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
