/*
 * Styles the labels the bag scenes share and runs the closing steps of building such a scene.
 * Finish belongs after the last object is created, because it walks the tree under root once and a
 * label added later would miss the font for the stored language.
 */
#include "equipment/bag/bag_scene_builder.h"

#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace bag_scene {

namespace {

void SetFonts(GameObject& root, int font) {
    if (Label* l = root.GetComponent<Label>()) l->font = font;
    for (GameObject* child : root.transform().children()) {
        // Goes through the whole subtree, so labels nested inside buttons and panels get the font
        // too.
        if (child != nullptr) SetFonts(*child, font);
    }
}

}  // namespace

Label& Value(Engine& e, GameObject* parent, const std::string& name, Anchor a, Vec2 off, Vec2 size,
             int font) {
    Label& l = ui::AddLabel(e, parent, name, "", a, off, size, font);
    l.alignment = TextAlign::kRight;
    l.bold = true;
    l.wrap = false;
    return l;
}

Label& Caption(Engine& e, GameObject* parent, const std::string& name, const std::string& text,
               Anchor a, Vec2 off, Vec2 size, int font) {
    Label& l = ui::AddLabel(e, parent, name, text, a, off, size, font);
    l.alignment = TextAlign::kLeft;
    l.color = ui_palette::kTextSecondary;
    return l;
}

void Finish(Engine& e, GameObject& root) {
    auto& services = e.GetSystem<GameServices>();
    AddEffectManager(e);
    // With no preference store the language falls back to 0, so a font is still set.
    const int language = services.store != nullptr ? services.store->GetInt("Language") : 0;
    SetFonts(root, FontManager::FontFor(language));
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Lobby music that is already playing is left alone, so it does not start over on entering a
    // bag scene.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace bag_scene

}  // namespace dawnforge
