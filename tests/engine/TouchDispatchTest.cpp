/*
 * Feeds simulated touches and back-key presses to the engine's dispatchers and compares what the
 * handlers heard, in order, with a written list. Handlers append lines such as "hud began" to the
 * fixture's journal, so a stage of a test is: register, send input, compare, clear the journal.
 * Recorders registered by hand exercise the touch dispatcher alone. Layers in a running scene
 * exercise the registration that follows from entering and leaving the tree. The last test counts
 * calls instead of using the journal.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

using engine::Ptr;
using engine::Touch;
using engine::TouchDelegate;
using engine::TouchDispatcher;

namespace {

// A handler that writes every call into a shared journal and claims when told to.
class Recorder : public TouchDelegate {
public:
    // The journal is borrowed and must outlive the recorder. In the initialisers, the name in
    // parentheses is the parameter, which hides the member of the same name.
    Recorder(std::string name, std::vector<std::string>* journal, bool claims = true)
        : name(std::move(name)), claims(claims), m_journal(journal)
    {
    }
    bool touchBegan(Touch* touch) override
    {
        // Noted before the hook runs, so the journal shows this call ahead of whatever the hook
        // sets off; claims is read after the hook, which may therefore still change the answer.
        note("began", touch);
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch* touch) override { note("moved", touch); }
    void touchEnded(Touch* touch) override { note("ended", touch); }
    void touchCancelled(Touch* touch) override { note("cancelled", touch); }

    std::string name;
    bool claims;
    std::function<void()> onBegan;
    engine::Vec2 lastPrevious;

private:
    void note(const char* what, Touch* touch)
    {
        m_journal->push_back(name + " " + what);
        lastPrevious = touch->getPreviousLocation();
    }
    std::vector<std::string>* m_journal;
};

class TouchDispatch : public HeadlessFixture {
protected:
    TouchDispatcher& dispatcher() { return engine::Director::shared()->getTouchDispatcher(); }
    std::vector<std::string> journal;
};

struct Registration {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct AskingCase {
    const char* what;
    std::vector<Registration> registrations;   // in registration order
    std::vector<std::string> expected;         // one tap
};

TEST_F(TouchDispatch, HandlersAreAskedByPriorityThenMostRecentFirst)
{
    // Claiming and swallowing are separate. In the fourth case aim, at -1, claims without
    // swallowing, so battle at 0 is asked too and both hear the end in the same order. In the last
    // case guide, at -130, swallows, so dialog at -128 and field at 0 hear nothing.
    const std::vector<AskingCase> cases = {
        {"lower number first", {{"battle", 0, true, true}, {"hud", -128, true, true}}, {"hud began", "hud ended"}},
        {"equal priority: the latest registered first",
         {{"screen", -128, true, true}, {"button", -128, true, true}},
         {"button began", "button ended"}},
        {"a handler that declines passes the touch on",
         {{"screen", -128, true, true}, {"button", -128, true, false}},
         {"button began", "screen began", "screen ended"}},
        {"claims without swallowing are shared",
         {{"battle", 0, true, true}, {"aim", -1, false, true}},
         {"aim began", "battle began", "aim ended", "battle ended"}},
        {"a guide above a dialog",
         {{"dialog", -128, true, true}, {"guide", -130, true, true}, {"field", 0, true, true}},
         {"guide began", "guide ended"}},
    };
    for (const AskingCase& c : cases) {
        journal.clear();
        // The dispatcher knows a handler by its address, so each recorder is allocated on its own:
        // growth of the vector moves the pointers and not the recorders.
        std::vector<std::unique_ptr<Recorder>> handlers;
        for (const Registration& r : c.registrations) {
            handlers.push_back(std::make_unique<Recorder>(r.name, &journal, r.claims));
            dispatcher().addTargetedDelegate(handlers.back().get(), r.priority, r.swallows);
        }
        tap(10, 10);
        EXPECT_EQ(journal, c.expected) << c.what;
        // Must come before the handlers are destroyed at the end of this pass, or the next case's
        // tap would meet pointers to dead recorders.
        dispatcher().removeAllDelegates();
    }
}

TEST_F(TouchDispatch, OnlyClaimersHearTheRestOfATouch)
{
    Recorder claimer("claimer", &journal, true);
    Recorder decliner("decliner", &journal, false);
    dispatcher().addTargetedDelegate(&claimer, 0, false);
    // Asked first at -1, but its refusal leaves it out of everything after began; with neither
    // handler swallowing, both are asked on each new touch.
    dispatcher().addTargetedDelegate(&decliner, -1, false);
    touchDown(10, 20, 3);
    touchMove(15, 25, 3);
    EXPECT_EQ(claimer.lastPrevious, engine::Vec2(10, 20)) << "a move carries the previous location";
    touchMove(30, 35, 3);
    EXPECT_EQ(claimer.lastPrevious, engine::Vec2(15, 25));
    touchUp(30, 35, 3);
    touchMove(40, 40, 3);   // the touch is over
    dispatcher().touchBegan(4, {1, 1});
    dispatcher().touchCancelled(4, {1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"decliner began", "claimer began", "claimer moved", "claimer moved", "claimer ended",
                                                 "decliner began", "claimer began", "claimer cancelled"}));
}

TEST_F(TouchDispatch, TouchesAreTrackedPerFinger)
{
    Recorder left("left", &journal, true);
    dispatcher().addTargetedDelegate(&left, 0, true);
    left.claims = true;
    touchDown(100, 100, 0);
    // The answer is taken when a touch begins: finger 1 is refused, while finger 0 keeps its claim
    // and still gets its end with claims now false.
    left.claims = false;
    touchDown(700, 100, 1);
    touchUp(700, 100, 1);
    touchUp(100, 100, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"left began", "left began", "left ended"})) << "only finger 0 was claimed";
}

TEST_F(TouchDispatch, ChangesDuringADispatchApplyAfterIt)
{
    Recorder top("top", &journal, false);
    Recorder middle("middle", &journal, false);
    Recorder bottom("bottom", &journal, true);
    Recorder newcomer("newcomer", &journal, true);
    dispatcher().addTargetedDelegate(&bottom, 10, true);
    dispatcher().addTargetedDelegate(&middle, 5, true);
    dispatcher().addTargetedDelegate(&top, 0, true);
    // The top handler removes the bottom one and opens a new one above everything.
    top.onBegan = [&] {
        // The order of asking is top at 0, middle at 5, bottom at 10. Top and middle decline, so
        // bottom would be next had it stayed, and newcomer at -10 would have led had it been there
        // from the start.
        dispatcher().removeDelegate(&bottom);
        dispatcher().addTargetedDelegate(&newcomer, -10, true);
        EXPECT_TRUE(dispatcher().hasDelegate(&newcomer));
        EXPECT_FALSE(dispatcher().hasDelegate(&bottom));
    };
    tap(1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"top began", "middle began"}))
        << "the removed handler hears nothing more; the new one waits for the next touch";

    top.onBegan = nullptr;
    journal.clear();
    tap(1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"newcomer began", "newcomer ended"}));
}

TEST_F(TouchDispatch, AHandlerRemovedWhileHoldingATouchGetsNoEnd)
{
    Recorder holder("holder", &journal, true);
    dispatcher().addTargetedDelegate(&holder, 0, true);
    touchDown(5, 5);
    // Removal drops the claim along with the registration, and the holder is not told: neither
    // cancelled nor ended reaches the journal.
    dispatcher().removeDelegate(&holder);
    touchUp(5, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"holder began"}));
}

// A press whose release was lost (a window that lost the mouse) must not leak into the next press.
TEST_F(TouchDispatch, AFingerDownAgainWithoutALiftEndsItsOldTouchFirst)
{
    Recorder button("button", &journal, true);
    Recorder field("field", &journal, true);
    dispatcher().addTargetedDelegate(&field, 0, false);
    dispatcher().addTargetedDelegate(&button, -128, false);
    touchDown(5, 5);
    // Refusing the second press makes a leftover claim visible: if the old touch were still open,
    // the button would also hear the move and the end.
    button.claims = false;
    // The same finger goes down again, so both claimers are cancelled before either is asked about
    // the new press.
    touchDown(50, 50);
    touchMove(60, 60);
    touchUp(60, 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"button began", "field began", "button cancelled", "field cancelled", "button began",
                                                 "field began", "field moved", "field ended"}));
}

TEST_F(TouchDispatch, AHandlerIsKnownByItsPointer)
{
    Recorder handler("h", &journal, true);
    dispatcher().addTargetedDelegate(&handler, 0, true);
    dispatcher().addTargetedDelegate(&handler, -5, true);
    tap(1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"h began", "h ended"})) << "registered once";

    Recorder other("other", &journal, true);
    dispatcher().addTargetedDelegate(&other, -1, true);
    // At -2 the handler comes ahead of other at -1, and its swallowing claim keeps other out of
    // the journal.
    dispatcher().setPriority(-2, &handler);
    journal.clear();
    tap(1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"h began", "h ended"})) << "setPriority moves it";

    dispatcher().setDispatchEvents(false);
    journal.clear();
    tap(1, 1);
    EXPECT_TRUE(journal.empty());
}

// ---- Layers ----

class TouchLayer : public engine::Layer {
public:
    // The autorelease pool holds the new layer's first reference, so the caller must add it to the
    // tree or keep a Ptr before the pool drains.
    static TouchLayer* make(std::string name, std::vector<std::string>* journal)
    {
        auto* layer = new TouchLayer(std::move(name), journal);
        layer->init();
        return engine::autoreleased(layer);
    }
    // Journals only the start of a touch, which is why the lists expected from layers have no
    // ended lines.
    bool touchBegan(Touch*) override
    {
        m_journal->push_back(name + " began");
        return true;
    }
    void keyBackClicked() override { m_journal->push_back(name + " back"); }
    std::string name;

protected:
    TouchLayer(std::string n, std::vector<std::string>* journal) : name(std::move(n)), m_journal(journal) {}

private:
    std::vector<std::string>* m_journal;
};

TEST_F(TouchDispatch, ALayerRegistersBeforeItsChildrenSoItsButtonsAnswerFirst)
{
    Ptr<engine::Scene> scene = engine::Scene::create();
    runScene(scene);
    TouchLayer* battle = TouchLayer::make("battle", &journal);
    battle->setTouchEnabled(true);
    scene->addChild(battle);

    TouchLayer* dialog = TouchLayer::make("dialog", &journal);
    dialog->setTouchEnabled(true);
    dialog->setTouchPriority(-128);
    TouchLayer* button = TouchLayer::make("button", &journal);
    button->setTouchEnabled(true);
    button->setTouchPriority(-128);
    // Added before the dialog joins the running scene, so both register when the dialog enters,
    // parent first. At equal priority the later one, the button, is asked first.
    dialog->addChild(button);
    scene->addChild(dialog);
    tap(400, 240);
    EXPECT_EQ(journal, (std::vector<std::string>{"button began"}));

    // Takes effect on a layer that is already registered. The button still claims, but now the
    // dialog behind it is asked as well.
    button->setSwallowsTouches(false);
    journal.clear();
    tap(400, 240);
    EXPECT_EQ(journal, (std::vector<std::string>{"button began", "dialog began"}))
        << "the swallowing dialog keeps the battle from the touch";

    dialog->removeFromParent();
    journal.clear();
    tap(400, 240);
    EXPECT_EQ(journal, (std::vector<std::string>{"battle began"})) << "a layer leaving the tree unregisters";
    // The button was not removed itself; leaving the scene along with its parent is enough.
    EXPECT_FALSE(dispatcher().hasDelegate(button));

    battle->setTouchEnabled(false);
    journal.clear();
    tap(400, 240);
    EXPECT_TRUE(journal.empty());
}

// Closes itself on the first touch, as "tap anywhere to continue" dialogs do.
class ClosingDialog : public TouchLayer {
public:
    static ClosingDialog* make(std::vector<std::string>* journal)
    {
        auto* dialog = new ClosingDialog(journal);
        dialog->init();
        dialog->setTouchEnabled(true);
        dialog->setTouchPriority(-128);
        return engine::autoreleased(dialog);
    }
    bool touchBegan(Touch* touch) override
    {
        TouchLayer::touchBegan(touch);
        removeFromParent();   // the last reference: the dialog is gone when this returns
        // A constant, since no member may be read by now. The dispatcher must still honour this
        // claim from a handler that no longer exists.
        return true;
    }

private:
    explicit ClosingDialog(std::vector<std::string>* journal) : TouchLayer::TouchLayer("dialog", journal) {}
};

TEST_F(TouchDispatch, ADialogThatClosesOnATouchStillSwallowsIt)
{
    Ptr<engine::Scene> scene = engine::Scene::create();
    runScene(scene);
    TouchLayer* battle = TouchLayer::make("battle", &journal);
    battle->setTouchEnabled(true);
    scene->addChild(battle);
    scene->addChild(ClosingDialog::make(&journal));
    // The tick drains the pool. Were the pool's reference still there, the dialog would survive
    // its own removal and the test would not cover destruction inside the callback.
    tick();   // only the scene holds the dialog now
    tap(400, 240);
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog began"}));
    journal.clear();
    tap(400, 240);
    EXPECT_EQ(journal, (std::vector<std::string>{"battle began"}));
}

TEST_F(TouchDispatch, TheBackKeyReachesEveryKeypadLayerMostRecentFirst)
{
    Ptr<engine::Scene> scene = engine::Scene::create();
    runScene(scene);
    TouchLayer* root = TouchLayer::make("root", &journal);
    TouchLayer* overlay = TouchLayer::make("overlay", &journal);
    TouchLayer* silent = TouchLayer::make("silent", &journal);
    root->setKeypadEnabled(true);
    overlay->setKeypadEnabled(true);
    scene->addChild(root);
    scene->addChild(overlay);
    scene->addChild(silent);
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay back", "root back"}));

    overlay->removeFromParent();
    journal.clear();
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"root back"}));
}

TEST_F(TouchDispatch, KeypadHandlersMayLeaveWhileTheKeyIsDelivered)
{
    struct Leaver : engine::KeypadDelegate {
        std::function<void()> action;
        int calls = 0;
        void keyBackClicked() override
        {
            ++calls;
            if (action) action();
        }
    } first, second;
    engine::KeypadDispatcher& keypad = engine::Director::shared()->getKeypadDispatcher();
    keypad.addDelegate(&first);
    // Added last and therefore called first, which lets it remove the other handler before that
    // one's turn, and itself during its own call.
    keypad.addDelegate(&second);
    second.action = [&] {
        keypad.removeDelegate(&first);
        keypad.removeDelegate(&second);
    };
    back();
    // A second press shows that the removals last: the count for second stays at one.
    back();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.calls, 0) << "removed before its turn";
}

}   // namespace
