/*
 * Checks that a dialog whose layout file is missing can still be dismissed and does not stay
 * attached to the screen. For each dialog the test opens it on a bare layer, expects the log to
 * name the missing layout, and expects one tap in the middle to detach it. All cases share the
 * same layer, so each dialog has to be gone before the next one opens.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "menu/VqMissionUi.h"
#include "menu/VqSetUpUi.h"
#include "menu/VqSignUi.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

// Resources with the sound table only: no layouts, no pictures.
class DialogMissingLayoutTest : public GameFixture {
protected:
    DialogMissingLayoutTest() : GameFixture(withTables("fight", {"sound"}))
    {
        engine::Scene* scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen);
        runScene(scene);
    }
    engine::Layer* screen = nullptr;
};

TEST_F(DialogMissingLayoutTest, ADialogWithoutItsLayoutNeverLocksTheScreenBeneath)
{
    struct Case {
        const char* layout;
        std::function<engine::Node*(engine::Node*)> open;
    };
    const Case cases[] = {
        {"ccb/vq_setup_ui.ccbi",
         [](engine::Node* p) {
             VqSetUpUi* d = VqSetUpUi::getInstance();
             // A null instance is passed on rather than used, so the ASSERT in the loop reports it
             // instead of the test crashing here.
             if (d) d->showDialog(p);
             return (engine::Node*)d;
         }},
        {"ccb/vq_sign_ui.ccbi",
         [](engine::Node* p) {
             VqSignUi* d = VqSignUi::getInstance();
             if (d) d->showDialog(p);
             return (engine::Node*)d;
         }},
        {"ccb/vq_mission_ui.ccbi",
         [](engine::Node* p) {
             VqMissionUi* d = VqMissionUi::getInstance();
             if (d) d->showDialog(p);
             return (engine::Node*)d;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Emptied for each case, so the layout name found below must have been logged while this
        // dialog was opening.
        clearLog();
        // The Ptr keeps the dialog alive after the tap detaches it, which the parent check at the
        // end depends on.
        engine::Ptr<engine::Node> dialog = c.open(screen);
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_TRUE(logged(c.layout)) << "the missing file is named";
        tick();
        tap(400, 240);
        tick();
        EXPECT_EQ(dialog->getParent(), nullptr) << "a tap closes the empty dialog";
    }
}

}   // namespace
