#include "ScreenButtons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"

namespace desktop {

namespace {
// The handlers that move the player on: the buttons Enter and the gamepad's A are there for.
const char* const kMainHandlers[] = {"onStartEvent", "onSureEvent", "onStartGame", "onGoOnEvent", "onRetryEvent"};
// The handlers that go back a screen or leave.
const char* const kWayBackHandlers[] = {"onReturnEvent", "onExit", "onExitEvent"};

template <std::size_t N>
bool isOneOf(const std::string& handler, const char* const (&names)[N])
{
    return std::find(std::begin(names), std::end(names), handler) != std::end(names);
}

struct Group {
    int priority = 0;
    int order = 0;   // the order its layer was reached in drawing order
    bool claimsEveryTouch = false;
    std::vector<ScreenButton> buttons;
};

engine::Rect worldBox(const engine::MenuItem& item, const engine::Node& menu)
{
    const engine::Rect local = item.rect();
    const engine::Vec2 a = menu.convertToWorldSpace(local.origin);
    const engine::Vec2 b = menu.convertToWorldSpace({local.maxX(), local.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Depth first in drawing order; invisible branches are skipped, as their buttons cannot be hit.
void collect(engine::Node* node, engine::Node* owner, const engine::Menu* menu, std::map<engine::Node*, Group>& groups, int& order)
{
    if (!node || !node->isVisible()) return;
    if (auto* layer = dynamic_cast<engine::Layer*>(node); layer && layer->isTouchEnabled()) {
        owner = layer;
        Group& group = groups[layer];
        group.priority = layer->getTouchPriority();
        group.order = order++;
        group.claimsEveryTouch = layer->isSwallowsTouches();
    }
    if (auto* asMenu = dynamic_cast<engine::Menu*>(node)) {
        if (!asMenu->isEnabled()) return;
        menu = asMenu;
    }
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (item && menu && item->getParent() == menu && item->isEnabled() && !item->getSelectorName().empty()) {
        Group& group = groups[owner];
        if (!owner) group.priority = engine::Menu::kDefaultTouchPriority;
        group.buttons.push_back({worldBox(*item, *menu), item->getSelectorName()});
    }
    for (engine::Node* child : node->getChildren()) collect(child, owner, menu, groups, order);
}
}   // namespace

namespace {
bool isAskedBefore(const Group& group, const Group* other)
{
    return !other || group.priority < other->priority || (group.priority == other->priority && group.order > other->order);
}

// The layer with buttons that is asked first, unless a layer without buttons that swallows touches
// is asked before every one of them: a guide that waits for a tap anywhere, above the screen (a
// layer of the screen's own priority that only takes the touches on its pictures does not count).
std::optional<Group> frontGroup(engine::Node* root)
{
    std::map<engine::Node*, Group> groups;
    int order = 0;
    collect(root, nullptr, nullptr, groups, order);
    const Group* withButtons = nullptr;
    const Group* waiting = nullptr;
    for (const auto& [layer, group] : groups) {
        if (!group.buttons.empty() && isAskedBefore(group, withButtons)) withButtons = &group;
        if (group.buttons.empty() && group.claimsEveryTouch && isAskedBefore(group, waiting)) waiting = &group;
    }
    if (waiting && (!withButtons || waiting->priority < withButtons->priority)) return *waiting;
    if (withButtons) return *withButtons;
    return std::nullopt;
}
}   // namespace

std::vector<ScreenButton> frontButtons(engine::Node* root)
{
    std::optional<Group> front = frontGroup(root);
    return front ? front->buttons : std::vector<ScreenButton>{};
}

bool frontWaitsForATap(engine::Node* root)
{
    const std::optional<Group> front = frontGroup(root);
    return front && front->buttons.empty();
}

std::optional<ScreenButton> mainButton(engine::Node* root)
{
    const std::vector<ScreenButton> buttons = frontButtons(root);
    for (const ScreenButton& button : buttons)
        if (isOneOf(button.handler, kMainHandlers)) return button;
    // Else the one way on, when the layer has a single button besides its way back (the world map
    // with one area open).
    std::optional<ScreenButton> onlyWayOn;
    for (const ScreenButton& button : buttons) {
        if (isOneOf(button.handler, kWayBackHandlers)) continue;
        if (onlyWayOn) return std::nullopt;
        onlyWayOn = button;
    }
    return onlyWayOn;
}

std::optional<std::size_t> buttonToward(const std::vector<ScreenButton>& buttons, engine::Vec2 from, int dx, int dy)
{
    std::optional<std::size_t> best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Vec2 centre = buttons[i].centre();
        const double along = double(centre.x - from.x) * dx + double(centre.y - from.y) * dy;
        const double across = std::fabs(double(centre.x - from.x) * dy) + std::fabs(double(centre.y - from.y) * dx);
        if (along <= 1) continue;
        // Straight ahead beats off to the side: the sideways distance counts double.
        const double score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

}   // namespace desktop
