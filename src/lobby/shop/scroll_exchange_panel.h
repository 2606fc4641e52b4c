#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class RecordService;

// Scroll exchanges: scrolls for silver keys, and ten scrolls of a grade for one of the next
// (twenty-five unique for one legend), each by 1, 10 and 100.
class ScrollExchangePanel : public Component {
  public:
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when left empty

    ScrollExchangePanel();
    void Awake() override;

    void BUY_KEY(int S);
    void BUY_KEY_10(int S);
    void BUY_KEY_100(int S);
    void BUY_SCROLL(int S);
    void BUY_SCROLL_10(int S);
    void BUY_SCROLL_100(int S);

    // One exchange row at one multiple: the scroll grade taken (1..5), how many, and what is
    // given (silver keys, or scrolls of `gives_grade`). Empty (takes 0) for S outside the
    // table.
    struct Row {
        int takes_grade = 0;
        int takes = 0;
        int gives_grade = 0;  // 0: silver keys
        int gives = 0;
    };
    static Row KeyRow(int S, int times);
    static Row ScrollRow(int S, int times);

  private:
    void Exchange(const Row& row);
};

}  // namespace dawnforge
