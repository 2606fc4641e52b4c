/*
 * Assembles the promotion splash from code: a backdrop with title and loading labels, a driver
 * object holding the sheet reader and the splash logic, and a modal panel for the advertised game.
 * The ids, texts and picture decoder come from PromotionServices. The driver reaches the panel
 * through an object reference and the picture through a callback, so the splash logic needs no
 * knowledge of the widgets. Both the panel and the picture start hidden and are switched on
 * separately.
 */
#include "lobby/promotion/promotion_splash.h"
#include "lobby/promotion/sheet_cell_reader.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {

namespace {

enum : int { kYouMayLike = 2212, kGetIt = 2213, kClose = 2214, kLoading = 2215 };

constexpr const char* kPictureSprite = "promotion_picture";

// Each downloaded picture gets a name of its own, so no cached texture of an earlier one
// is ever shown in its place.
std::string NextPictureName(PromotionServices& s) {
    // The counter is raised before use and lives in PromotionServices, so numbering carries on
    // across visits to the scene: promotion_picture_1, then promotion_picture_2.
    return std::string(kPictureSprite) + "_" + std::to_string(++s.pictures_shown);
}
}  // namespace

void BuildPromotionScene(Engine& engine) {
    auto& services = engine.GetSystem<PromotionServices>();
    // Without a text source the labels and buttons come out blank, but the scene is still built.
    auto T = [&services](int id) { return services.text ? services.text(id) : std::string(); };
    using ui::AddButton;
    using ui::AddLabel;
    using ui::AddPanel;

    AddPanel(engine, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {},
             {720, 1280});
    Label& title = AddLabel(engine, nullptr, "Label_Title", "DAWNFORGE", Anchor::kCenter, {0, -80},
                            {640, 100}, 64);
    title.bold = true;
    title.color = ui_palette::kGold;
    title.outline = true;
    Label& loading = AddLabel(engine, nullptr, "Label_Loading", T(kLoading), Anchor::kCenter,
                              {0, 40}, {600, 50}, Label::kBody);
    loading.color = ui_palette::kTextSecondary;

    GameObject& root = engine.CreateObject("GDriver");
    auto& sheets = root.AddComponent<SheetCellReader>();
    auto& driver = root.AddComponent<PromotionSplash>();
    driver.APPID = services.app_id;
    driver.URL_GSHEET = services.sheet_id;
    driver.sheets = ComponentRef<SheetCellReader>(root.ref(), &sheets);

    // The promotion panel: another game's picture, its store button and a close button.
    ui::ModalOptions frame;
    frame.size = {640, 1040};
    frame.shade_alpha = 0.7f;
    ui::Modal modal = ui::AddModal(engine, nullptr, "AD_OB", frame);
    GameObject& card = *modal.box;
    AddLabel(engine, &card, "Label_Title", T(kYouMayLike), Anchor::kTop, {0, 56}, {580, 60},
             Label::kHeader)
        .bold = true;
    Sprite& picture = ui::AddSprite(engine, &card, "Img_Texture", kPictureSprite, Anchor::kCenter,
                                    {0, -30}, {560, 740});
    // The panel opens before the download ends, so the picture stays hidden until its own sprite
    // is set.
    picture.object().SetActive(false);
    AddButton(engine, &card, ui::ButtonName("OpenURL"), T(kGetIt), Anchor::kBottomLeft, {48, -56},
              {260, 96}, [&driver] { driver.OpenURL(); });
    AddButton(
        engine, &card, ui::ButtonName("ToX"), T(kClose), Anchor::kBottomRight, {-48, -56},
        {260, 96}, [&driver] { driver.ToX(); }, Panel::Style::kSecondary);
    // This is the same object that is hidden at the end of the build; the splash shows and hides
    // it by this reference.
    driver.AD_OB = modal.shade->ref();
    // A reference is kept instead of a pointer because the picture arrives later; Resolve lets the
    // callback notice when the object no longer exists.
    const ObjectRef picture_ref = picture.object().ref();
    Engine* e = &engine;
    driver.Img_Texture = [e, picture_ref](const std::string& bytes) {
        auto& s = e->GetSystem<PromotionServices>();
        const std::string name = NextPictureName(s);
        // False makes the splash close the panel and move on. The number in the name is used up
        // even when decoding fails.
        if (!s.show_picture || !s.show_picture(name, bytes)) return false;
        if (GameObject* o = e->Resolve(picture_ref)) {
            if (auto* sprite = o->GetComponent<Sprite>()) sprite->SetSprite(name);
            o->SetActive(true);
        }
        return true;
    };
    modal.shade->SetActive(false);
}

}  // namespace dawnforge
