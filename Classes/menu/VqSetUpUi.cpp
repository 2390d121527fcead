/*
 * Shows the audio switches and the language button from a layout file, and builds a strip of
 * volume sliders and a full-screen switch in code where the host has a window. Once the layout's
 * members are bound, onLayoutLoaded sets the switches from the sound manager and adds the strip.
 * The switches write to the sound manager, while the sliders write straight to the audio engine. A
 * touch that starts on a slider belongs to it until it ends; other touches go to the base dialog.
 * Changing the language replaces this dialog, and the home screen under it, with newly read ones.
 */
#include "menu/VqSetUpUi.h"

#include <algorithm>

#include "ui/VqCreate.h"
#include "app/VqHostBridge.h"
#include "app/VqLanguageSetting.h"
#include "app/VqSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "menu/VqHomeUi.h"
#include "data/VqSoundIds.h"
#include "data/VqCodeTexts.h"
#include "data/VqResourcePaths.h"
#include "data/VqTexts.h"

namespace {
constexpr const char* kSource = "Classes/menu/VqSetUpUi";

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

// The window strip under the panel: its place, and where its pieces stand in it.
const engine::Rect kStrip{180, 14, 440, 62};
// The strip's middle line: its bottom at 14 plus half its height, 31.
constexpr float kRowY = 45;
constexpr float kMinSliderWidth = 48, kMaxSliderWidth = 110;
constexpr float kMinGroupGap = 10;
constexpr float kLabelGap = 6;   // between a label and what it names
constexpr float kSwitchScale = 0.55f;

engine::Label* stripLabel(const char* text)
{
    engine::Label* label = engine::Label::create(VqTexts::shared()->codeText(text), "Arial", 18);
    if (!label) return nullptr;
    label->setColor({244, 239, 226});
    // Anchored at the middle of its left edge, so addWindowStrip can place a label by the x where
    // its text starts.
    label->setAnchorPoint({0, 0.5f});
    return label;
}
}   // namespace

VqSetUpUi* VqSetUpUi::create()
{
    return vqCreate(new VqSetUpUi());
}

VqSetUpUi* VqSetUpUi::getInstance()
{
    return vqReadScreen<VqSetUpUi, VqSetUpUiLoader>("VqSetUpUi", VqResourcePaths::kSetUpLayout);
}

bool VqSetUpUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqSetUpUi::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

// The strings are the names the layout asks for, so renaming a method here must leave its string
// as it is unless the layout changes too.
engine::MenuHandler VqSetUpUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqSetUpUi>(handlerName, {
                                                     {"onOpenMusicEvent", &VqSetUpUi::onOpenMusicEvent},
                                                     {"onCloseMusicEvent", &VqSetUpUi::onCloseMusicEvent},
                                                     {"onOpenSoundEvent", &VqSetUpUi::onOpenSoundEvent},
                                                     {"onCloseSoundEvent", &VqSetUpUi::onCloseSoundEvent},
                                                     {"onLanguageEvent", &VqSetUpUi::onLanguageEvent},
                                                     {"onReturnEvent", &VqSetUpUi::onReturnEvent},
                                                     {"onFullScreenEvent", &VqSetUpUi::onFullScreenEvent},
                                                 });
}

// Tries the names in turn and stops at the first call that returns true; the result is false when
// no call takes the name. A new layout member needs its own line here, or its pointer stays null.
bool VqSetUpUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pMenu", node, pMenu, kSource, __LINE__) ||
           vqBindMember(name, "pMusicCloseButton", node, pMusicCloseButton, kSource, __LINE__) ||
           vqBindMember(name, "pMusicOpenButton", node, pMusicOpenButton, kSource, __LINE__) ||
           vqBindMember(name, "pSoundCloseButton", node, pSoundCloseButton, kSource, __LINE__) ||
           vqBindMember(name, "pSoundOpenButton", node, pSoundOpenButton, kSource, __LINE__);
}

void VqSetUpUi::onLayoutLoaded(engine::Node*)
{
    showSwitches();
    // Without a window the sliders and the full-screen items stay null, which is why the touch
    // methods and setShown check for null.
    if (androidHasWindow()) addWindowStrip();
}

void VqSetUpUi::addWindowStrip()
{
    // Reaches 3 beyond the strip on each side. Both rectangles go in at z -1, behind the dialog's
    // children at z 0, and the rim first so that the strip covers its middle.
    if (engine::LayerColor* rim = engine::LayerColor::create({217, 169, 63, 255}, kStrip.size.width + 6, kStrip.size.height + 6)) {
        rim->setPosition(kStrip.origin.x - 3, kStrip.origin.y - 3);
        addChild(rim, -1);
    }
    if (engine::LayerColor* strip = engine::LayerColor::create({36, 48, 64, 255}, kStrip.size.width, kStrip.size.height)) {
        strip->setPosition(kStrip.origin);
        addChild(strip, -1);
    }
    m_fullScreenOn = engine::MenuItemImage::create(VqResourcePaths::kSwitchOnButton, VqResourcePaths::kSwitchOnButtonPressed, "", this,
                                                   &VqSetUpUi::onFullScreenEvent);
    m_fullScreenOff = engine::MenuItemImage::create(VqResourcePaths::kSwitchOffButton, VqResourcePaths::kSwitchOffButtonPressed, "", this,
                                                    &VqSetUpUi::onFullScreenEvent);

    // Three groups, a label before what it names, left to right with even gaps between them and
    // the strip's ends; the sliders take the room the words leave (a slider's knob stands half
    // out at each end of its track), so a longer word in another language never runs into them.
    engine::Label* labels[] = {stripLabel(VqCodeTexts::kMusicVolume), stripLabel(VqCodeTexts::kEffectsVolume),
                               stripLabel(VqCodeTexts::kFullScreen)};
    // The items are drawn at kSwitchScale, so the layout sum needs the scaled width; it counts as
    // 0 when the item could not be made.
    const float switchWidth = m_fullScreenOn ? m_fullScreenOn->getContentSize().width * kSwitchScale : 0;
    float words = switchWidth;
    // A label that could not be made still counts its kLabelGap, because the placing loop below
    // advances by that gap either way.
    for (const engine::Label* label : labels) words += (label ? label->getContentSize().width : 0) + kLabelGap;
    const float knob = VqVolumeSlider::kKnobWidth;
    // What is left for both slider tracks after the words, one knob width per slider and four
    // smallest gaps. If words were 200 and the knob 20, room would be 440 - 200 - 40 - 40 = 160,
    // or 80 for each track.
    const float room = kStrip.size.width - words - 2 * knob - 4 * kMinGroupGap;
    const float sliderWidth = std::clamp(room / 2, kMinSliderWidth, kMaxSliderWidth);
    // Four gaps: one before each group and one after the last. With the 80-wide tracks of that
    // example it is (440 - 200 - 200) / 4 = 10, the smallest gap. With words of 100 the tracks
    // stop at 110 and the gap grows to (440 - 100 - 260) / 4 = 20. When even the shortest tracks
    // leave no room, 0 keeps the gap from turning negative and pulling the groups over each other.
    const float gap = std::max(0.0f, (kStrip.size.width - words - 2 * (sliderWidth + knob)) / 4);
    const float namedWidths[] = {sliderWidth + knob, sliderWidth + knob, switchWidth};
    float x = kStrip.minX() + gap;
    float namedStart[3] = {};
    // x walks from left to right through label, label gap, named piece and group gap; namedStart
    // keeps where each named piece begins, for the sliders and the switch placed further down.
    for (std::size_t i = 0; i < 3; ++i) {
        if (labels[i]) {
            labels[i]->setPosition(x, kRowY);
            addChild(labels[i]);
            x += labels[i]->getContentSize().width;
        }
        x += kLabelGap;
        namedStart[i] = x;
        x += namedWidths[i] + gap;
    }

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The callbacks capture nothing and fetch the audio engine on each call, so a slider holds no
    // pointer back to this dialog.
    m_musicSlider = VqVolumeSlider::create(sliderWidth, [](float v) { engine::AudioEngine::shared().setBackgroundMusicVolume(v); });
    m_effectsSlider = VqVolumeSlider::create(sliderWidth, [](float v) { engine::AudioEngine::shared().setEffectsVolume(v); });
    if (m_musicSlider) m_musicSlider->setValue(audio.getBackgroundMusicVolume());
    if (m_effectsSlider) m_effectsSlider->setValue(audio.getEffectsVolume());
    VqVolumeSlider* sliders[] = {m_musicSlider.get(), m_effectsSlider.get()};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!sliders[i]) continue;
        // Moved in by half a knob, so that the knob at the lowest value begins at namedStart and
        // not over the label.
        sliders[i]->setPosition(namedStart[i] + knob / 2, kRowY);
        addChild(sliders[i]);
    }
    for (engine::MenuItemSprite* item : {m_fullScreenOn.get(), m_fullScreenOff.get()}) {
        if (!item || !pMenu) continue;
        item->setSelectorName("onFullScreenEvent");
        item->setScale(kSwitchScale);
        // Both items stand on the same spot, and showFullScreen picks the one to show. They are
        // children of the menu, so the place is turned into its coordinates; it is handed over as
        // a world position, which needs the dialog to stand unscaled at the world's origin.
        item->setPosition(pMenu->convertToNodeSpace({namedStart[2] + switchWidth / 2, kRowY}));
        pMenu->addItem(item);
    }
    showFullScreen();
}

void VqSetUpUi::showFullScreen()
{
    // Asked from the host each time and not remembered here, so the switch shows the mode the host
    // reports, even after a request it did not follow.
    const bool on = androidIsFullscreen();
    setShown(m_fullScreenOn, on);
    setShown(m_fullScreenOff, !on);
}

void VqSetUpUi::onFullScreenEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    androidSetFullscreen(!androidIsFullscreen());
    showFullScreen();
}

bool VqSetUpUi::touchBegan(engine::Touch* touch)
{
    // The music slider is asked first and wins if both are near. Dragging at once lets a plain tap
    // set the volume without any movement.
    for (VqVolumeSlider* slider : {m_musicSlider.get(), m_effectsSlider.get()})
        if (slider && slider->isNear(touch->getLocation())) {
            m_dragged = slider;
            slider->dragTo(touch->getLocation());
            return true;
        }
    return VqMenuDialog::touchBegan(touch);
}

// Follows the choice made in touchBegan: while a slider is held the base dialog hears nothing of
// the touch, since it was never told of its start.
void VqSetUpUi::touchMoved(engine::Touch* touch)
{
    if (m_dragged)
        m_dragged->dragTo(touch->getLocation());
    else
        VqMenuDialog::touchMoved(touch);
}

void VqSetUpUi::touchEnded(engine::Touch* touch)
{
    // Letting go only releases the slider; the volume stays where the last dragTo put it. A
    // cancelled touch does the same and does not bring the earlier volume back.
    if (m_dragged)
        m_dragged = nullptr;
    else
        VqMenuDialog::touchEnded(touch);
}

void VqSetUpUi::touchCancelled(engine::Touch* touch)
{
    if (m_dragged)
        m_dragged = nullptr;
    else
        VqMenuDialog::touchCancelled(touch);
}

void VqSetUpUi::showSwitches()
{
    // The "close" button of a switch is the one shown while it is on: pressing it switches off.
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    // Any value above 0 counts as on, though the handlers below write only 0 and 1.
    const bool effectsOn = sound->getEffValue() > 0;
    setShown(pSoundCloseButton, effectsOn);
    setShown(pSoundOpenButton, !effectsOn);
    const bool musicOn = sound->getMusicValue() > 0;
    setShown(pMusicCloseButton, musicOn);
    setShown(pMusicOpenButton, !musicOn);
}

// The click plays before each switch changes: turning effects off still clicks, turning them on
// is silent.
void VqSetUpUi::onOpenMusicEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    // Must match what showSwitches draws for a value of 0, or the switch would look different when
    // the dialog is next opened.
    setShown(pMusicOpenButton, true);
    setShown(pMusicCloseButton, false);
    sound->setMusicValue(0.0f);
    sound->pauseMusic();
}

void VqSetUpUi::onCloseMusicEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pMusicCloseButton, true);
    setShown(pMusicOpenButton, false);
    sound->setMusicValue(1.0f);
    sound->resumeMusic();
}

void VqSetUpUi::onOpenSoundEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pSoundOpenButton, true);
    setShown(pSoundCloseButton, false);
    sound->setEffValue(0.0f);
}

void VqSetUpUi::onCloseSoundEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pSoundCloseButton, true);
    setShown(pSoundOpenButton, false);
    sound->setEffValue(1.0f);
}

void VqSetUpUi::onLanguageEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    const bool english = VqLanguageSetting::current() == VqLanguage::English;
    // Applied before anything is read again, because the new home screen and dialog take their
    // language while they are built.
    VqLanguageSetting::apply(english ? VqLanguage::Chinese : VqLanguage::English);
    engine::Node* parent = getParent();
    // Without a parent the language has still changed, but there is nowhere to put a new dialog.
    if (!parent) return;
    // Parent and z are taken before the removal, after which the dialog no longer has a place to
    // read them from.
    const int z = getZOrder();
    // Removal can drop the last reference while this method is still running, so the dialog is
    // kept first; the old home screen gets the same care before it is replaced.
    vqKeepUntilTickEnds(this);
    removeFromParentAndCleanup(true);
    // The home screen beneath is read again too: it stays at the bottom of its container's stack,
    // so no later screen would bring it back in the new language.
    auto* home = dynamic_cast<VqHomeUi*>(parent);
    VqNodeContainer* container = home ? home->getContainer() : nullptr;
    // Replaced only while it is the container's current node, as replaceNode would otherwise act
    // on some other screen.
    if (container && container->getCurrentNode() == home) {
        if (VqHomeUi* fresh = VqHomeUi::getInstance()) {
            vqKeepUntilTickEnds(home);
            // The new screen gets its container before it goes in, and becomes the parent of the
            // new dialog. If it could not be read, the old home screen stays and takes the dialog
            // instead.
            fresh->setContainer(container);
            container->replaceNode(fresh);
            parent = fresh;
        }
    }
    // The dialog is read again from its layout, in the new language, where it stood.
    if (VqSetUpUi* again = getInstance()) parent->addChild(again, z);
}

void VqSetUpUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqSetUpUi::onReturnEvent(engine::Ref*)
{
    // Keeps the dialog alive past its removal until the handler is done.
    engine::Ptr<VqSetUpUi> keepAlive(this);
    removeFromParentAndCleanup(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}
