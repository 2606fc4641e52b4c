#pragma once

#include <array>
#include <string>
#include <vector>

#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;
class PreferenceStore;
class Sprite;
class Widget;

// The shop "4_Shop": the top tabs and the pages of its three groups, the free-gem video, the
// gold offers, the loading overlay the coupon tab uses and the coupon rewards.
class ShopScreen : public ScreenController, public ScreenSingleton<ShopScreen> {
  public:
    static constexpr int kFreeGemSlot = 0;
    static constexpr int kFreeGems = 20;
    static constexpr float kFreeGemWait = 600.0f;
    // The gems each gold offer costs: the offers are shown bright from these holdings on.
    static constexpr std::array<int, 4> kGoldOfferGems{20, 100, 500, 1000};

    int State_Shop_All = 0;
    int Shop_State = 0;
    int Shop_State_1_Itemshop = 0;
    int Shop_State_2_Box = 0;
    enum class Cover { kNone, kLoading };  // the loading cover over the whole shop
    Cover cover = Cover::kNone;
    int Fixed_Top_Tab = -1;  // a scene that always opens on one top tab ("11_ItemShop")

    GameObject* UI_ALL_NORMAL = nullptr;
    GameObject* UI_ALL_LOADING = nullptr;
    // Pages by number; a number without a page holds nullptr and opens the group's first.
    std::vector<GameObject*> UI_INVEN_SHOP_ALL, UI_SHOP, UI_1_ITEMSHOP, UI_2_BOX;
    std::vector<Sprite*> Sprite_Inven_Shop_All, SPRITE_BTN, SPRITE_1_ITEMSHOP_BTN, SPRITE_2_BOX_BTN;

    std::array<int, 4> BUYGOLD{10000, 60000, 350000, 800000};
    std::array<Label*, 4> Label_GoldBuy{};
    std::array<Widget*, 4> Sprite_GoldBuy{};
    std::vector<GameObject*> BTN_VIDEO, BTN_VIDEO_END;
    std::vector<Label*> Label_Time;
    GameObject* BTN_YOUTUBE = nullptr;

    // --- wiring (empty ones come from the engine)
    PreferenceStore* Prefs = nullptr;

    ShopScreen();
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- tabs
    void SelectTopBtn(int numb_);
    void SelectBtn(int numb_);
    void totap_1_itemshop(int numb_);
    void totap_2_box(int numb_);
    void SetLayout();

    // --- offers
    void ViewViedeo_gem();
    void ViewViedeo_gem_end();
    void SetFreeGem();
    // Sells BUYGOLD[gold_num] gold for kGoldOfferGems[gold_num] gems, then re-evaluates the
    // offers' looks.
    void GetGold(int gold_num);
    void SetGoldOpacity();

    // --- the coupon tab's services
    void to_Loadidng_Start();
    void to_Loadidng_End();
    void Get_Gem(int numb_);
    void Get_GoldKey(int key_numb_);
    void Get_SilverKey(int key_numb_);
    void GetReward_Reset();

    void toyoutube();
    void tomain();

    // The page a selector shows: `chosen` when it has a page, else the first that exists.
    static int PageShown(const std::vector<GameObject*>& pages, int chosen);

  private:
    void Select(int& field, int numb_);
    Wallet::Subscription wallet_changes_;
};

}  // namespace dawnforge
