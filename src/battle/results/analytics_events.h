#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// Named analytics events. Nothing is sent anywhere: every one returns at once.
class AnalyticsEvents : public Component, public ScreenSingleton<AnalyticsEvents> {
  public:
    void Awake() override { RegisterInstance(this); }
    void Mode_Dungeon_Clear_Event(int /*numb*/) {}
    void Mode_BOSSRAID_Clear_Event(int /*numb*/) {}
    void Level_Up_Event(int /*lv*/) {}
    void Mode_1_Clear_Event(int /*numb*/) {}
    void Mode_2_Clear_Event(int /*numb*/) {}
    void Mode_4_Clear_Event(int /*numb*/) {}
    void Ads_View_Start() {}
    void Ads_View_End() {}
    void Ads_View_Start_INGAME() {}
    void Ads_View_End_INGAME() {}
    void Ads_View_FULLADS() {}
};

}  // namespace dawnforge
