#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace dawnforge {

class DataTableManager;
class DeviceInfo;
class GameObject;
class Label;
class PreferenceStore;

// The current language and the interface texts, for every label and screen. The game's
// wiring connects it (ConnectLocalization); unconnected, labels show English fonts and empty
// table texts, which is what a tool or a bare test scene gets.
//
// The "Language" preference is read once per scene, as the scene is replaced, so every label
// of a scene agrees; a screen that changes the preference calls Refresh.
struct Localization : EngineSystem {
    explicit Localization(Engine& /*engine*/) {}

    std::function<int32_t()> language;             // reads the "Language" preference
    std::function<std::string(int32_t)> text;      // interface text n in that language
    std::function<std::string()> system_language;  // the device's language name

    // The code read last (read now if it never was).
    int32_t Language() const;
    // The label font of the current language (the font manager's table).
    int Font() const;
    std::string Text(int32_t n) const { return text ? text(n) : std::string(); }
    // Reads the preference again.
    void Refresh();
    void OnSceneReplaced() override { Refresh(); }

  private:
    mutable bool read_ = false;
    mutable int32_t code_ = 0;
};

// Connects the label components of `engine` to the store and the tables (either may be
// null) and the device.
void ConnectLocalization(Engine& engine, const PreferenceStore* store,
                         const DataTableManager* tables, const DeviceInfo* device);

inline constexpr int kLanguageCount = 10;

// The label font of each language code: 0 Latin and Cyrillic, 1 Korean, 2 Japanese,
// 3 simplified and 4 traditional Chinese. The font manager starts from it; the font-only
// components and the captions that name their own language read it as it is.
inline constexpr std::array<int, kLanguageCount> kLanguageFonts{0, 1, 2, 3, 4, 0, 0, 0, 0, 0};

// kLanguageFonts[code]; a code outside the table gets the Latin font.
int FontOnlyColumn(int32_t code);

// Holds the fonts per language: Font_UI[code] is the label font index for that code.
class FontManager : public Component {
  public:
    static inline FontManager* Instance = nullptr;

    std::array<int, kLanguageCount> Font_UI = kLanguageFonts;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    ~FontManager() override {
        if (Instance == this) Instance = nullptr;
    }

    // Font_UI[code]; a code outside the table gets the Latin font rather than reading past it.
    static int FontFor(int32_t code);
};

// Base of the label components: finds the label on its object and sets it once, when the
// scene starts.
class LanguageLabelComponent : public Component {
  public:
    void Start() override;

  protected:
    virtual void Apply(Label& label, const Localization& loc, int32_t code) = 0;
};

class TextIdLabel : public LanguageLabelComponent {
  public:
    int CSVNUM = 0;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

class AffixedTextIdLabel : public LanguageLabelComponent {
  public:
    std::string F_AddString;
    int CSVNUM = 0;
    std::string B_AddString;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

class WrappedTextIdLabel : public LanguageLabelComponent {
  public:
    std::string PRI;
    int CSVNUM = 0;
    std::string BACK;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

class TwoTextIdLabel : public LanguageLabelComponent {
  public:
    std::string F_AddString;
    int CSVNUM = 0;
    std::string M_AddString;
    int CSVNUM2 = 0;
    std::string B_AddString;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

// A label with its own text per language.
class PerLanguageLabel : public LanguageLabelComponent {
  public:
    bool Bool_Just_Font = false;
    std::string ENG, KOR, JAP, CHA, CH2, FR, SP, GER, POR, RUA;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

class LanguageFontLabel : public LanguageLabelComponent {
  public:
    bool JUSTFONT = true;

  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

// The hero screen's skill labels: only their font is set here.
class HeroSkillLabelFonts : public Component {
  public:
    std::array<Label*, 3> Label_SkillName{};
    std::array<Label*, 3> Label_SkillText{};
    void Start() override;
};

// Gives every label under `root` the font of the current language, leaving alone the
// subtrees `keep` names (labels that show another language on purpose).
void ApplyLanguageFont(GameObject& root, const std::function<bool(const GameObject&)>& keep = {});

// A test lookup with fixed answers in four languages.
class FixedTextLookup : public Component {
  public:
    std::string OutText(const std::string& codenum) const;
    static std::string OutText(const std::string& codenum, int32_t code);
};

// A diagnostic label: the device's local date and time, " - ", its language name.
class TimeAndLanguageLabel : public LanguageLabelComponent {
  protected:
    void Apply(Label& label, const Localization& loc, int32_t code) override;
};

// A random tip: language text k, k drawn from 1 to TipTextNumber - 1.
class TipText : public Component {
  public:
    Label* Label_TipText = nullptr;
    int TipTextNumber = 1;
    void Start() override;
};

}  // namespace dawnforge
