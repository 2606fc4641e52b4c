// The boot wiring turns a failed save into one line in the scene's message service.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "services/effects/effect_manager.h"
#include "services/effects/floating_number.h"

namespace dawnforge {
namespace {

TEST(SaveFailure, IsShownAsASystemMessageWithItsCause) {
    test::BootWorld w;
    w.Boot();
    Panel& overlay = ui::AddPanel(*w.engine, nullptr, "EffectManager", Panel::Style::kNone,
                                  Anchor::kStretch, {}, {});
    // The message service is added by hand and given a few frames to start, so that it is there
    // when the hook fires.
    overlay.object().AddComponent<EffectManager>().Prefs = w.store.get();
    w.Run(0.1);
    ASSERT_NE(EffectManager::instance, nullptr);

    // The fixture itself sets only the store and the passphrase of this context, so finding a hook
    // here checks the game's own wiring.
    auto& hook = w.engine->GetSystem<PersistenceServices>().context.on_save_failed;
    ASSERT_TRUE(hook);
    // Calling the hook directly means that no real write has to fail.
    hook({RecordVault::SaveError::Cause::DiskFull, "database or disk is full"});
    w.Run(0.1);
    std::vector<std::string> shown;
    for (GameObject* o : w.engine->GetSystem<UiSystem>().FindPath("SystemMessage")) {
        // Labels that are not active are passed over, so the count is of messages on show.
        if (!o->activeInHierarchy()) continue;
        if (auto* m = o->GetComponent<MessageLabel>()) shown.push_back(m->Label_This->text());
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("could not be saved"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("disk is full"), std::string::npos) << shown[0];
}

}  // namespace
}  // namespace dawnforge
