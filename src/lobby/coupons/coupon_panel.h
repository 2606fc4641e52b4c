#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class RecordService;
class Label;
class TextField;

// The coupon tab's panel: the code input, its label, and what a coupon pays or says.
class CouponPanel : public ScreenController, public ScreenSingleton<CouponPanel> {
  public:
    // What the player reads when a coupon pays nothing it could have.
    static constexpr int kTextNoPackage = 2954;
    static constexpr int kTextUnreadable = 2955;
    // ... and when the game has no coupon server to ask (the typed code stays).
    static constexpr int kTextNoServer = 2956;

    TextField* Input_UIINPUT = nullptr;
    Label* Label_Text_Coupon = nullptr;

    CouponPanel();
    void Awake() override;

    void toinput_coupon();
    void Reset_Text();
    void CouponSucceed(int numb_);
    void CouponFailed(const std::string& msg);
    // A success that pays nothing: the message `text_id` and the error sound.
    void CouponNotPaid(int text_id);

    // The typed code without the blanks around it.
    static std::string Trimmed(const std::string& s);
};

}  // namespace dawnforge
