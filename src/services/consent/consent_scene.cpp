/*
 * Builds the consent screen's objects once and connects them to a ConsentScreen component.
 * BuildConsentScene creates that component first, because the panels store references in it and
 * the buttons call its methods. The loading panel, both regional notices and the store button go
 * under one full-size panel, while the privacy note and the exit prompt are separate modals
 * created after it. Both notices are built whatever the player's region; choosing between them is
 * not done here.
 */
#include "platform/engine/game_object.h"
#include "platform/ui/ui_builder.h"
#include "services/consent/consent_screen.h"
#include "services/consent/consent_services.h"

namespace dawnforge {

namespace {

// Text ids of the consent screen.
enum : int {
    kTitle = 2200,
    kNotice = 2201,
    kPolicy = 2202,
    kAgree = 2203,
    kKoreaTitle = 2204,
    kKoreaTerms = 2205,
    kKoreaPrivacy = 2206,
    kKoreaHint = 2207,
    kQuitQuestion = 2208,
    kQuit = 2209,
    kCancel = 2210,
    kMoreGames = 2211,
    // The ids jump from 2211 to 2214 here, so the values are written out rather than left to count
    // up.
    kClose = 2214,
    kLoading = 2215,
    kPrivacyNote = 2216,
};

// The scene's panels, one function each.
struct ConsentBuilder {
    // These references are borrowed for the length of the build. The builder is a local of
    // BuildConsentScene, so the button callbacks capture a pointer to the screen component and not
    // the builder itself.
    Engine& engine;
    ConsentServices& services;
    ConsentScreen& policy;
    GameObject& root;

    // Without a text function the result is empty, so the scene is still built, with blank labels.
    std::string T(int id) const { return services.text ? services.text(id) : std::string(); }

    // Builds the form with two check rows, one for the terms and one for privacy. Unlike the
    // European notice it has no tonext button; its only plain button opens the policy.
    void KoreanForm(Panel& all) {
        using ui::AddButton;
        using ui::AddLabel;
        using ui::AddPanel;
        Panel& korea = AddPanel(engine, &all.object(), "UI_CHECKIMG_KOREA", Panel::Style::kPanel,
                                Anchor::kCenter, {0, 0}, {660, 820.0f});
        AddLabel(engine, &korea.object(), "Label_Title", T(kKoreaTitle), Anchor::kTop, {0, 60},
                 {600, 60}, Label::kTitle)
            .bold = true;
        // The order matters: the index that picks the text also numbers the check button, names
        // its mark and selects the slot in OB_CHECK_BTN_KOR, so 0 is the terms and 1 is privacy
        // throughout.
        const int box_text[2] = {kKoreaTerms, kKoreaPrivacy};
        for (int i = 0; i < 2; ++i) {
            // Gives -120 for the first row and 80 for the second; rows 170 high placed 200 apart
            // leave a gap of 30.
            const float y = (-120.0f) + 200.0f * static_cast<float>(i);
            Panel& row = AddPanel(engine, &korea.object(), "Row_" + std::to_string(i),
                                  Panel::Style::kInset, Anchor::kCenter, {0, y}, {600, 170});
            // Centred at -70 and 420 wide, the text ends at 140, and the check button, centred at
            // 216 and 128 wide, begins at 152, so a wider text would run under the button.
            Label& text = AddLabel(engine, &row.object(), "Label_Text", T(box_text[i]),
                                   Anchor::kCenter, {-70, 0}, {420, 150}, Label::kBody);
            text.alignment = TextAlign::kLeft;
            // In place of a callback this takes the root object, which carries the ConsentScreen,
            // together with a name and the row number.
            auto& box = ui::AddIntButton(engine, &row.object(), &root, "btn_korea_check", i, "",
                                         Anchor::kCenter, {216, 0}, {128, 96});
            ui::AddSprite(engine, &box.object(), "Box", "BTN_OFF", Anchor::kCenter, {0, 0},
                          {110, 70});
            // The mark has the same centre and size as the off picture, so it covers that picture
            // when shown. The screen receives a reference to the mark alone.
            Sprite& mark =
                ui::AddSprite(engine, &box.object(), "OB_CHECK_BTN_KOR:" + std::to_string(i),
                              "BTN_ON", Anchor::kCenter, {0, 0}, {110, 70});
            policy.OB_CHECK_BTN_KOR[static_cast<size_t>(i)] = mark.object().ref();
        }
        Label& hint = AddLabel(engine, &korea.object(), "Label_Hint", T(kKoreaHint),
                               Anchor::kBottom, {0, -170.0f}, {600, 50}, Label::kSmall);
        hint.color = ui_palette::kTextSecondary;
        // The European notice has a button with this same name and action, so a lookup by name
        // alone could match either one.
        AddButton(
            engine, &korea.object(), ui::ButtonName("togdpr_site"), T(kPolicy), Anchor::kBottom,
            {0, -80}, {420, 96}, [p = &policy] { p->togdpr_site(); }, Panel::Style::kSecondary);
        policy.UI_CHECKIMG_KOREA = korea.object().ref();
    }

    void EuropeanNotice(Panel& all) {
        using ui::AddButton;
        using ui::AddLabel;
        using ui::AddPanel;
        Panel& gdpr = AddPanel(engine, &all.object(), "UI_CHECKING_GDPR", Panel::Style::kPanel,
                               Anchor::kCenter, {0, 0}, {660, 760.0f});
        AddLabel(engine, &gdpr.object(), "Label_Title", T(kTitle), Anchor::kTop, {0, 60}, {600, 60},
                 Label::kTitle)
            .bold = true;
        Label& body = AddLabel(engine, &gdpr.object(), "Label_Notice", T(kNotice), Anchor::kCenter,
                               {0, -110}, {580, 220}, Label::kBody);
        body.alignment = TextAlign::kLeft;
        // The two buttons sit 120 apart and are 96 high, which leaves 24 between them; a taller
        // button needs new offsets.
        AddButton(
            engine, &gdpr.object(), ui::ButtonName("togdpr_site"), T(kPolicy), Anchor::kBottom,
            {0, -196}, {420, 96}, [p = &policy] { p->togdpr_site(); }, Panel::Style::kSecondary);
        AddButton(engine, &gdpr.object(), ui::ButtonName("tonext"), T(kAgree), Anchor::kBottom,
                  {0, -76}, {420, 96}, [p = &policy] { p->tonext(); });
        policy.UI_CHECKING_GDPR = gdpr.object().ref();
    }

    // What the game keeps and sends, in its own words, over the notices.
    void PrivacyNote() {
        ui::ModalOptions note;
        note.size = {640, 900};
        note.shade_alpha = 0.65f;
        // The null parent keeps the note out of UI_0_ALL, so switching that panel off doesn't take
        // the note with it.
        ui::Modal modal = ui::AddModal(engine, nullptr, "UI_PRIVACY_NOTE", note);
        GameObject& card = *modal.box;
        ui::AddLabel(engine, &card, "Label_Title", T(kPolicy), Anchor::kTop, {0, 60}, {580, 60},
                     Label::kTitle)
            .bold = true;
        Label& body = ui::AddLabel(engine, &card, "Label_Note", T(kPrivacyNote), Anchor::kCenter,
                                   {0, -20}, {560, 620}, Label::kBody);
        body.alignment = TextAlign::kLeft;
        ui::AddButton(engine, &card, ui::ButtonName("toclose_privacy"), T(kClose), Anchor::kBottom,
                      {0, -56}, {300, 96}, [p = &policy] { p->toclose_privacy(); });
        // The reference is to the shade and not the card, because the shade is what gets switched
        // off on the next line, and the note must start hidden.
        policy.UI_PRIVACY_NOTE = modal.shade->ref();
        modal.shade->SetActive(false);
    }

    // The exit prompt, over everything.
    void ExitPrompt() {
        using ui::AddButton;
        using ui::AddLabel;
        ui::ModalOptions prompt;
        prompt.size = {560, 360};
        prompt.shade_alpha = 0.65f;
        // Created after every other part of the scene, which is what puts it over the privacy note
        // as well.
        ui::Modal exit = ui::AddModal(engine, nullptr, "UI_1_EXIT", prompt);
        GameObject& card = *exit.box;
        AddLabel(engine, &card, "Label_Question", T(kQuitQuestion), Anchor::kTop, {0, 90},
                 {500, 80}, Label::kHeader);
        // Two buttons 220 wide with margins of 40 take up 520 of the card's 560, leaving 40
        // between Quit and Cancel.
        AddButton(
            engine, &card, ui::ButtonName("toquit"), T(kQuit), Anchor::kBottomLeft, {40, -48},
            {220, 96}, [p = &policy] { p->toquit(); }, Panel::Style::kSecondary);
        AddButton(engine, &card, ui::ButtonName("tox"), T(kCancel), Anchor::kBottomRight,
                  {-40, -48}, {220, 96}, [p = &policy] { p->tox(); });
        policy.UI_1_EXIT = exit.shade->ref();
        // Starts hidden like the privacy note; the screen holds the reference needed to show it.
        exit.shade->SetActive(false);
    }
};

}  // namespace

// Needs ConsentServices to be available from the engine already, with its text function and store
// address filled in, since both are read during the build and labels get their text here.
void BuildConsentScene(Engine& engine) {
    auto& services = engine.GetSystem<ConsentServices>();
    using ui::AddButton;
    using ui::AddLabel;
    using ui::AddPanel;

    AddPanel(engine, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {},
             {720, 1280});
    GameObject& root = engine.CreateObject("Policy");
    auto& policy = root.AddComponent<ConsentScreen>();
    policy.URL_MOREGAMES = services.store_url;

    Panel& all = AddPanel(engine, nullptr, "UI_0_ALL", Panel::Style::kNone, Anchor::kStretch, {},
                          {720, 1280});
    policy.UI_0_ALL = all.object().ref();

    // The values are matched to the builder's fields by position, so reordering those fields means
    // reordering this list.
    ConsentBuilder b{engine, services, policy, root};
    auto T = [&b](int id) { return b.T(id); };
    Panel& none = AddPanel(engine, &all.object(), "UI_NONE", Panel::Style::kNone, Anchor::kStretch,
                           {}, {720, 1280});
    AddLabel(engine, &none.object(), "Label_Loading", T(kLoading), Anchor::kCenter, {0, 0},
             {600, 60}, Label::kHeader);
    policy.UI_NONE = none.object().ref();

    b.KoreanForm(all);
    b.EuropeanNotice(all);
    // The button is created even without a store address but is then switched off, so it is never
    // shown by this build with nowhere to lead.
    AddButton(
        engine, &all.object(), ui::ButtonName("tomoregames"), T(kMoreGames), Anchor::kBottom,
        {0, -72}, {300, 88}, [&policy] { policy.tomoregames(); }, Panel::Style::kSecondary)
        .object()
        .SetActive(!services.store_url.empty());

    // The modals come after the panels so that they lie on top, the exit prompt last.
    b.PrivacyNote();
    b.ExitPrompt();
}

}  // namespace dawnforge
