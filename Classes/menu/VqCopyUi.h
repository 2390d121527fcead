#pragma once
#include <string>

#include "ui/LsTouch.h"
#include "app/VqDialogNode.h"
#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class ScrollView;
class Sprite;
}   // namespace engine

// The chapter carousel of one area: the area's chapters side by side on a strip the finger drags,
// the middle one drawn twice as large. A tap on the middle chapter, or the confirm button, opens its
// gate screen, or the locked tip while the chapter is still closed. Holds its layout members, the
// scroll view and the strip (one reference each); its container is only pointed at.
class VqCopyUi : public engine::Layer,
                 public VqDialogNode,
                 public VqBackKeyHandler,
                 public LsTouchEvent,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static constexpr int kPageCount = 6;

    static VqCopyUi* getInstance();   // a new carousel read from "ccb/vq_copy_ui.ccbi"
    static VqCopyUi* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setMapId(unsigned mapId);   // once, before the carousel is shown
    unsigned getMapId() const { return m_mapId; }
    int getCopyIdByCurPage(int page) const;   // 0 when the area has no chapter at that page
    LsTouch* getSpriteByCopy(int copyId, int mapId, int nameResId);
    void adjustScrollView(float dx);
    void updateCopyIconSize(float dt);
    void resetAnimate();
    void touchEventAction(LsTouch* touch, int type) override;

    // Touches: the finger drags the strip
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Buttons
    void onReturnEvent(engine::Ref* sender);
    void onSureEvent(engine::Ref* sender);
    void onMissionEvent(engine::Ref* sender);

    void onBackKeyEvent() override;   // as the return button: back to the world map

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    int getPage() const { return m_page; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Layer* getStrip() const { return m_strip; }

protected:
    VqCopyUi() = default;

private:
    void rebuildIcons();
    void openCopy(int copyId);
    void showLockedTip();
    bool isLocked(int copyId) const;
    int lastPage() const;   // the last page that shows one of the area's chapters

    engine::Ptr<engine::Node> pTableViewNode;
    engine::Ptr<engine::MenuItemImage> pMissionButton;
    engine::Ptr<engine::MenuItemImage> pReturnButton;
    engine::Ptr<engine::MenuItemImage> pSureButton;
    engine::Ptr<engine::Sprite> pMissionSprite;

    unsigned m_mapId = 0;
    engine::Ptr<engine::ScrollView> m_scrollView;
    engine::Ptr<engine::Layer> m_strip;
    int m_page = 0;
    int m_pageCount = kPageCount;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_startOffset;
};

VQ_SCREEN_LOADER(VqCopyUi);
