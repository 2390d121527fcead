/*
 * Holds the game paused under a tutorial picture until a touch or the back key reaches close().
 * The pause begins in init(), before the guide has a parent, and only close() lifts it, so a guide
 * once created has to be shown.
 */
#include "menu/VqGuideUi.h"

#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "engine/scene/Director.h"

VqGuideUi* VqGuideUi::getInstance(const std::string& path)
{
    return vqReadScreen<VqGuideUi, VqGuideUiLoader>("VqGuideUi", path);
}

VqGuideUi* VqGuideUi::create()
{
    return vqCreate(new VqGuideUi());
}

bool VqGuideUi::init()
{
    if (!Layer::init()) return false;
    vqClaimEveryTouch(this, kVqGuideTouchPriority);
    engine::Director::shared()->pause();
    return true;
}

bool VqGuideUi::touchBegan(engine::Touch*)
{
    close();
    return true;
}

void VqGuideUi::onBackKeyEvent()
{
    close();
}

void VqGuideUi::close()
{
    engine::Director::shared()->resume();
    if (VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo()) {
        // Without a profile there is no step to advance or save, but the guide still closes.
        profile->setStep(profile->getStep() + 1);
        // Saved at once: a player who quits after closing a guide does not see it again.
        VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
    }
    // close() runs inside the guide's own input callback, so the object must outlive its removal
    // from the parent.
    vqKeepUntilTickEnds(this);
    removeFromParent();
}

engine::MenuHandler VqGuideUi::resolveMenuHandler(engine::Ref*, const std::string&)
{
    return nullptr;
}

bool VqGuideUi::bindLayoutMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

void VqGuideUi::onLayoutLoaded(engine::Node*)
{
}
