#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/session/draw_shops.h"

namespace dawnforge {

class RecordService;
class GameObject;
class Label;

// The item shop's offers: the video offers with their waits, the weapon video ten-draw,
// the boss-raid ticket line and the scroll counters. Its save is the shop's save.
class ItemShopPanel : public Component, public ScreenSingleton<ItemShopPanel>, public ShopSave {
  public:
    static constexpr int kSlots = 20;
    static constexpr int kWeaponVideo = 1;  // reward type and clock slot
    static constexpr int kTicketVideo = 3;
    static constexpr int kTicketGems = 100;
    static constexpr int kTotemVideo = 6;     // a free TB draw
    static constexpr int kTotemVideoTen = 7;  // ten free TB draws
    static constexpr float kWait = 600.0f;
    static constexpr float kLongWait = 3600.0f;  // the second TB video

    std::array<GameObject*, kSlots> Btn_Ads_On{};
    std::array<GameObject*, kSlots> Btn_Ads_Locked{};
    std::array<Label*, kSlots> Label_Ads_Time{};
    // Slots 1, 4 and 5: the weapon video and the two artifact videos.
    std::array<GameObject*, 3> BTN_VIDEO{};
    std::array<GameObject*, 3> BTN_VIDEO_END{};
    std::array<Label*, 3> Label_Time{};
    std::array<Label*, 5> Label_Scroll{};
    Label* Label_Ticket = nullptr;
    Label* Label_Ticket_Ads = nullptr;
    std::array<GameObject*, 2> Btn_Ticket_1_Buy{};
    std::array<GameObject*, 2> Btn_Ticket_1_Max{};
    int Max_Ticket_1 = 1;
    int Now_Ticket_1 = 0;

    RecordService* Data = nullptr;  // EnsureService<RecordService>() when left empty

    ItemShopPanel();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetOffers();
    void SetTimers();
    void SetScrolls();
    void SetTicket();

    void toview_ads(int numb_);
    void ViewViedeo_wp();
    void ViewViedeo_wp_end();
    void toend_videw(int numb_);
    void BUY_TICKET_GEM();
    void SaveData_Shop() override;

    // The slots whose offers this build pays.
    static bool Offered(int slot);

  private:
    bool InputOpen() const;
    bool TicketsFull() const;
};

}  // namespace dawnforge
