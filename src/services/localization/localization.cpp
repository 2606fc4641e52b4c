/*
 * Supplies labels with text and fonts for the current language. Localization caches one language
 * code, read through function objects that ConnectLocalization binds to the store, the tables and
 * the device. LanguageLabelComponent::Start hands that code to the Apply override, which sets
 * text, font or both. Fonts come by two paths: FontManager::FontFor prefers the live font
 * manager's table, while FontOnlyColumn reads the constant one. A refresh changes the cached code
 * but does not touch labels already set; ApplyLanguageFont brings their fonts up to date, not
 * their texts.
 */
#include "services/localization/localization.h"

#include <ctime>

#include "content/tables/data_table_manager.h"
#include "platform/device/device_info.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"

namespace dawnforge {

void ConnectLocalization(Engine& engine, const PreferenceStore* store,
                         const DataTableManager* tables, const DeviceInfo* device) {
    // The function objects keep the raw pointers, so the store, tables and device must outlive
    // their use by the engine. Null is tested at each call and gives code 0, an empty text or
    // "English".
    Localization& loc = engine.GetSystem<Localization>();
    loc.language = [store]() -> int32_t { return store ? store->GetInt("Language") : 0; };
    loc.text = [tables](int32_t n) { return tables ? tables->InterfaceText(n) : std::string(); };
    loc.system_language = [device] {
        return device ? device->SystemLanguage() : std::string("English");
    };
    // Drops a code cached before the store was connected; without this, Language() would go on
    // returning the old one.
    loc.Refresh();
}

// Reads the preference on the first call only, hence the mutable cache in a const method. The code
// is not range-checked here, so users that index a table with it must do that.
int32_t Localization::Language() const {
    if (!read_) {
        code_ = language ? language() : 0;
        read_ = true;
    }
    return code_;
}

int Localization::Font() const {
    return FontManager::FontFor(Language());
}

void Localization::Refresh() {
    // Must come before the call below, which would otherwise return the cached code without
    // reading anything.
    read_ = false;
    Language();
}

int FontOnlyColumn(int32_t code) {
    return code >= 0 && code < kLanguageCount ? kLanguageFonts[static_cast<size_t>(code)] : 0;
}

int FontManager::FontFor(int32_t code) {
    // Guards both tables, which have the same length: -1 and 10 both give font 0.
    if (code < 0 || code >= kLanguageCount) return 0;
    if (Instance) return Instance->Font_UI[static_cast<size_t>(code)];
    return FontOnlyColumn(code);
}

void ApplyLanguageFont(GameObject& root, const std::function<bool(const GameObject&)>& keep) {
    // Tested before the label, so a kept object is skipped together with everything under it.
    if (keep && keep(root)) return;
    if (Label* l = root.GetComponent<Label>())
        l->font = root.engine().GetSystem<Localization>().Font();
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) ApplyLanguageFont(*child, keep);
    }
}

void LanguageLabelComponent::Start() {
    Label* label = object().GetComponent<Label>();
    if (!label) return;
    const Localization& loc = engine().GetSystem<Localization>();
    Apply(*label, loc, loc.Language());
}

void TextIdLabel::Apply(Label& label, const Localization& loc, int32_t code) {
    label.SetText(loc.Text(CSVNUM));
    label.font = FontManager::FontFor(code);
}

void AffixedTextIdLabel::Apply(Label& label, const Localization& loc, int32_t code) {
    label.SetText(F_AddString + loc.Text(CSVNUM) + B_AddString);
    label.font = FontManager::FontFor(code);
}

void WrappedTextIdLabel::Apply(Label& label, const Localization& loc, int32_t code) {
    label.SetText(PRI + loc.Text(CSVNUM) + BACK);
    label.font = FontManager::FontFor(code);
}

void TwoTextIdLabel::Apply(Label& label, const Localization& loc, int32_t code) {
    label.SetText(F_AddString + loc.Text(CSVNUM) + M_AddString + loc.Text(CSVNUM2) + B_AddString);
    label.font = FontManager::FontFor(code);
}

void PerLanguageLabel::Apply(Label& label, const Localization&, int32_t code) {
    // A code outside the table leaves both the text and the font as they were.
    if (code < 0 || code >= kLanguageCount) return;
    if (!Bool_Just_Font) {
        // The order must follow the language codes, since the code is the index: 4 picks CH2 and 9
        // picks RUA. An empty entry falls back to ENG, though the font below is still that of the
        // code.
        const std::string* texts[kLanguageCount] = {&ENG, &KOR, &JAP, &CHA, &CH2,
                                                    &FR,  &SP,  &GER, &POR, &RUA};
        const std::string& chosen = *texts[code];
        label.SetText(chosen.empty() ? ENG : chosen);
    }
    label.font = FontOnlyColumn(code);
}

void LanguageFontLabel::Apply(Label& label, const Localization&, int32_t code) {
    if (!JUSTFONT) return;
    // Code 10 is one past the table yet sets font 0; other codes outside it, such as 11 or -1,
    // leave the font alone.
    if (code == 10) {
        label.font = 0;
    } else if (code >= 0 && code < kLanguageCount) {
        label.font = FontOnlyColumn(code);
    }
}

void HeroSkillLabelFonts::Start() {
    const int font = engine().GetSystem<Localization>().Font();
    for (Label* l : Label_SkillName) {
        if (l) l->font = font;
    }
    for (Label* l : Label_SkillText) {
        if (l) l->font = font;
    }
}

std::string FixedTextLookup::OutText(const std::string& codenum, int32_t code) {
    const char* number = nullptr;
    if (codenum == "T001") number = "001";
    if (codenum == "T002") number = "002";
    // An unknown key gives this text whatever the language; "T002" with code 2 gives "テスト002".
    if (!number) return "Error _001";
    switch (code) {
        case 1:
            return std::string("테스트") + number;
        case 2:
            return std::string("テスト") + number;
        case 3:
            return std::string("测试") + number;
        default:
            return std::string("TEST") + number;
    }
}

std::string FixedTextLookup::OutText(const std::string& codenum) const {
    return OutText(codenum, engine().GetSystem<Localization>().Language());
}

// The time is taken once, when the scene starts, so the label does not tick. The font is left as
// it was.
void TimeAndLanguageLabel::Apply(Label& label, const Localization& loc, int32_t) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    label.SetText(std::string(stamp) + " - " +
                  (loc.system_language ? loc.system_language() : std::string("English")));
}

void TipText::Start() {
    if (!Label_TipText) Label_TipText = object().GetComponent<Label>();
    if (!Label_TipText) return;
    // With fewer than two tips the range would be empty: show the first one.
    const int k = TipTextNumber >= 2 ? engine().random().Range(1, TipTextNumber - 1) : 1;
    Label_TipText->SetText(engine().GetSystem<Localization>().Text(k));
}

}  // namespace dawnforge
