#include "pregame/AXAllEquipCell.h"

#include <iterator>

#include "pregame/AllEquipItem.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "ui/VqLayoutBinding.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "pregame/VqWeaponUi.h"
#include "data/VqResourcePaths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// The quality frame and the selection marker are drawn to the row's size and cover it exactly, so
// the marker sits on its row and neither reaches into the list's clip or a neighbour.
const engine::Vec2 kFramePosition{0, 0};
const engine::Vec2 kMarkerPosition{0, 0};
// The name picture along the top, the small icon under it, the button on the right and the lock
// text under the button, right-aligned inside the frame's rim; each clear of the others at the
// art's sizes (name 104+ x 35, icon 80 x 40, button 96 x 40, lock text 15 px high and up to eight
// characters).
const engine::Vec2 kButtonPosition{164, 46};
const engine::Vec2 kNamePosition{18, 68};
const engine::Vec2 kIconPosition{56, 38};
const engine::Vec2 kOpenLabelPosition{206, 6};

// Drawing order inside a row: frame, pictures, buttons, then the selection marker around it all.
enum { kFrameZ = 0, kPieceZ = 1, kMenuZ = 2, kMarkerZ = 3 };

}   // namespace

AXAllEquipCell* AXAllEquipCell::create()
{
    return vqCreate(new AXAllEquipCell());
}

bool AXAllEquipCell::init()
{
    setContentSize({kWidth, kHeight});

    m_frame = engine::Sprite::create(framePicture(0));
    if (!m_frame) m_frame = engine::Sprite::create();
    m_frame->setAnchorPoint({0, 0});
    m_frame->setPosition(kFramePosition);
    addChild(m_frame, kFrameZ);

    m_selectedSprite = engine::Sprite::create(VqResourcePaths::kWeaponMarker);
    if (!m_selectedSprite) m_selectedSprite = engine::Sprite::create();
    m_selectedSprite->setAnchorPoint({0, 0});
    m_selectedSprite->setPosition(kMarkerPosition);
    m_selectedSprite->setVisible(false);
    addChild(m_selectedSprite, kMarkerZ);

    m_equipButton = engine::MenuItemImage::create(VqResourcePaths::kEquipButton, VqResourcePaths::kEquipButtonPressed,
                                                  VqResourcePaths::kEquipButtonDisabled, this, &AXAllEquipCell::onLoadEquipEvent);
    m_unloadButton = engine::MenuItemImage::create(VqResourcePaths::kUnloadButton, VqResourcePaths::kUnloadButtonPressed, "", this,
                                                   &AXAllEquipCell::onUnloadEquipEvent);
    m_haveEquipButton = engine::MenuItemImage::create(VqResourcePaths::kEquippedButton, VqResourcePaths::kEquippedButton, "", this,
                                                      &AXAllEquipCell::onHaveEquipEvent);
    m_menu = engine::Menu::create();
    m_menu->setPosition({0, 0});
    for (engine::MenuItemImage* button : {m_equipButton.get(), m_unloadButton.get(), m_haveEquipButton.get()}) {
        button->setPosition(kButtonPosition);
        button->setVisible(false);
        m_menu->addItem(button);
    }
    addChild(m_menu, kMenuZ);
    return true;
}

const char* AXAllEquipCell::framePicture(int quality)
{
    const auto& frames = VqResourcePaths::kQualityFrames;
    return quality >= 0 && quality < int(std::size(frames)) ? frames[quality] : nullptr;
}

void AXAllEquipCell::showPiece(engine::Ptr<engine::Node>& slot, engine::Node* piece, engine::Vec2 position)
{
    if (slot && slot != piece && slot->getParent() == this) removeChild(slot, true);
    slot = piece;
    if (!piece) return;
    if (piece->getParent() != this) {
        if (piece->getParent()) piece->removeFromParentAndCleanup(true);
        addChild(piece, kPieceZ);
    }
    piece->setPosition(position);
}

const WEAPON_LOCAL_INFO* AXAllEquipCell::shownWeapon() const
{
    return m_item && m_item->getLocalEquipInfo() ? m_item->getLocalEquipInfo()->getLocalInfo() : nullptr;
}

void AXAllEquipCell::setItem(AllEquipItem* item)
{
    m_item = item;
    const WEAPON_LOCAL_INFO* weapon = shownWeapon();
    if (!weapon) return;

    if (const char* frame = framePicture(weapon->mQuality)) {
        if (engine::Texture2D* texture = engine::TextureCache::shared().addImage(frame)) {
            m_frame->setTexture(texture);
            m_frame->setTextureRect({engine::Vec2(), texture->getContentSize()});
        }
        m_frame->setAnchorPoint({0, 0});
    }

    showPiece(m_nameSprite, item->getEquipNameSprite(), kNamePosition);
    showPiece(m_equipIcon, item->getEquipIcon(), kIconPosition);
    m_haveEquipButton->setVisible(false);
    m_equipButton->setEnabled(true);

    if (item->getCanUse()) {
        m_equipButton->setVisible(!item->getCanEquip());
        m_unloadButton->setVisible(item->getCanEquip());
        showPiece(m_openLabel, nullptr, kOpenLabelPosition);
    } else {
        m_equipButton->setVisible(true);
        m_equipButton->setEnabled(false);
        m_unloadButton->setVisible(false);
        showPiece(m_openLabel, item->getOpenLabel(), kOpenLabelPosition);
    }

    // The starting weapon can never be taken off.
    if (static_cast<unsigned>(weapon->mId) == VqPlayerInfo::kStartingWeaponId) {
        m_equipButton->setVisible(false);
        m_unloadButton->setVisible(false);
        m_haveEquipButton->setVisible(true);
    }
}

void AXAllEquipCell::setBeSelected(bool selected)
{
    m_selectedSprite->setVisible(selected);
    // The marker reaches past the row; the selected row draws over its neighbours so it shows whole.
    setZOrder(selected ? 1 : 0);
}

bool AXAllEquipCell::isBeSelected() const
{
    return m_selectedSprite->isVisible();
}

void AXAllEquipCell::selectThisRow()
{
    if (!m_parentNode) return;
    // The reload below may queue or reuse this cell while its menu is still finishing the touch.
    vqKeepUntilTickEnds(this);
    m_parentNode->setWeaponTag(getIdx());
    m_parentNode->updateWeaponArrayInfo();
}

void AXAllEquipCell::saveChoice()
{
    // The screen has sorted the list by now, so the file holds it as the holders show it.
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

void AXAllEquipCell::onLoadEquipEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kWeaponOn);
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (const WEAPON_LOCAL_INFO* weapon = shownWeapon(); profile && weapon) profile->equipWeapon(static_cast<unsigned>(weapon->mId));
    selectThisRow();
    saveChoice();
}

void AXAllEquipCell::onUnloadEquipEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kWeaponOff);
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (const WEAPON_LOCAL_INFO* weapon = shownWeapon(); profile && weapon) profile->unLoadWeapon(static_cast<unsigned>(weapon->mId));
    selectThisRow();
    saveChoice();
}

void AXAllEquipCell::onHaveEquipEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    selectThisRow();
}
