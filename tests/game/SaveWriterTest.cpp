// Saves written off the frame: the writer thread keeps the order of the saves handed to it and
// writes them all before it ends; the game's later saves and reads wait for it; the victory
// screen is drawn only once its save is on the disk.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/screens/VqWinUi.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveWriter.h"
#include "support/GameFixture.h"
#include "support/ProbeNode.h"

namespace {

// A storage that holds every write back until the test lets it go, and remembers the order. A
// write is let go after ten seconds anyway, so that a game that wrongly waits for it fails its
// test instead of hanging it.
class HeldStorage {
public:
    VqSaveWriter::Write write()
    {
        return [this](const std::string& path, const std::vector<uint8_t>& bytes) {
            m_gate.wait_for(std::chrono::seconds(10));
            std::lock_guard<std::mutex> lock(m_mutex);
            m_written.push_back(path + ":" + std::to_string(bytes.size()));
            return true;
        };
    }
    void release() { m_open.set_value(); }
    std::vector<std::string> written()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }

private:
    std::promise<void> m_open;
    std::shared_future<void> m_gate = m_open.get_future().share();
    std::mutex m_mutex;
    std::vector<std::string> m_written;
};

TEST(SaveWriter, WritesInTheOrderHandedOverAndAllBeforeItEnds)
{
    HeldStorage storage;
    std::vector<std::string> written;
    {
        VqSaveWriter writer(storage.write());
        EXPECT_FALSE(writer.busy());
        writer.submit("a", std::vector<uint8_t>(1));
        writer.submit("b", std::vector<uint8_t>(2));
        writer.submit("a", std::vector<uint8_t>(3));
        EXPECT_TRUE(writer.busy()) << "handed over, not yet on the disk";
        EXPECT_TRUE(storage.written().empty());
        storage.release();
    }   // the writer ends only after the writes it was given
    EXPECT_EQ(storage.written(), (std::vector<std::string>{"a:1", "b:2", "a:3"}));
}

class SaveInBackgroundTest : public GameFixture {
protected:
    void TearDown() override { VqSaveFile::shareSaveFile()->setWritesInBackground(false); }
    std::string profilePath() const { return engine::FileUtils::shared().getWritablePath() + VqSaveFile::kProfileName; }
};

TEST_F(SaveInBackgroundTest, ALaterSaveOrReadWaitsForTheOneHandedToTheWriter)
{
    VqSaveFile* save = VqSaveFile::shareSaveFile();
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    save->setWritesInBackground(true);
    profile->addGold(111);
    save->writePlayerInfoSoon(VqSaveFile::kProfileName);
    const int goldSoon = profile->getGoldNum();
    save->waitForWrites();
    EXPECT_FALSE(save->isWriting());
    profile->addGold(222);
    save->writePlayerInfoSoon(VqSaveFile::kProfileName);
    profile->addGold(333);
    save->writePlayerInfo(VqSaveFile::kProfileName);   // waits, then writes in its frame
    EXPECT_FALSE(save->isWriting());
    const int goldLast = profile->getGoldNum();
    profile->addGold(1);
    save->readPlayerInfo(VqSaveFile::kProfileName);
    EXPECT_EQ(profile->getGoldNum(), goldLast) << "the last save stays, not the one handed over before it";
    EXPECT_GT(goldLast, goldSoon);
    EXPECT_TRUE(std::filesystem::exists(profilePath()));
}

TEST_F(SaveInBackgroundTest, AWriteThatFailsOnTheWriterIsThePlayersToKnowOnce)
{
    int notices = 0;
    VqSaveFile::setFailureNotice([&notices] { ++notices; });
    VqSaveFile* save = VqSaveFile::shareSaveFile();
    save->setWritesInBackground(true, [](const std::string&, const std::vector<uint8_t>&) { return false; });   // a full disk
    save->writePlayerInfoSoon(VqSaveFile::kProfileName);
    save->waitForWrites();
    EXPECT_EQ(notices, 1) << "told on the game's own thread, once the write has ended";
    EXPECT_FALSE(save->isWriting());
    EXPECT_EQ(notices, 1) << "and only once";
    VqSaveFile::setFailureNotice({});
}

TEST_F(SaveInBackgroundTest, TheVictoryScreenIsShownAndTakesTouchesOnceItsSaveIsOnTheDisk)
{
    HeldStorage storage;
    VqSaveFile::shareSaveFile()->setWritesInBackground(true, storage.write());
    VqGameManager::sharedGameManager()->setGateId(19205);
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    VqWinUi* win = VqWinUi::getInstance();
    ASSERT_NE(win, nullptr);
    std::vector<std::string> journal;
    engine::Node* probe = ProbeNode::make("screen", &journal);
    win->addChild(probe);
    win->setGameResult(3, 200);
    VqSaveFile::shareSaveFile()->writePlayerInfoSoon(VqSaveFile::kProfileName);   // the victory's save, as the battle hands it over
    scene->addChild(win);
    EXPECT_TRUE(VqSaveFile::shareSaveFile()->isWriting());
    tick();
    engine::Director::shared()->drawScene();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "screen draw"), 0) << "not shown while the save is on its way";
    engine::MenuItem* goOn = findButton(win, "onGoOnEvent");
    ASSERT_NE(goOn, nullptr);
    const engine::Rect button = goOn->worldBoundingBox();
    tap(button.midX(), button.midY());
    tick();
    EXPECT_EQ(VqGameManager::sharedGameManager()->getGateId(), 19205u) << "an unseen button takes no touch";
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), scene);

    storage.release();
    VqSaveFile::shareSaveFile()->waitForWrites();
    tick();
    journal.clear();
    engine::Director::shared()->drawScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"screen draw"}));
    EXPECT_EQ(storage.written().size(), 1u);
    probe->removeFromParent();   // it writes into this test's journal, gone after the test
    tap(button.midX(), button.midY());
    tick();
    EXPECT_EQ(VqGameManager::sharedGameManager()->getGateId(), 19206u) << "shown, it goes on";
}

}   // namespace
