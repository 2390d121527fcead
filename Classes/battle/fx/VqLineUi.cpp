/*
 * Draws the scene's line points as round dots and, on each tick, has the trail rule shorten that
 * same list. Trimming stays in update and drawing changes nothing, so the trail's length does not
 * depend on how often it is drawn.
 */
#include "battle/fx/VqLineUi.h"

#include "battle/VqBattleField.h"
#include "battle/rules/VqLineTrail.h"
#include "engine/render/RenderContext.h"
#include "ui/VqCreate.h"

namespace {
// A cyan glow around a white core.
const engine::Color4B kGlow{70, 210, 255, 255};
const engine::Color4B kCore{235, 252, 255, 255};
constexpr float kCoreShare = 0.4f;
}   // namespace

VqLineUi* VqLineUi::instance(VqBattleField* scene)
{
    return vqCreate(new VqLineUi(), scene);
}

bool VqLineUi::init(VqBattleField* scene)
{
    if (!Node::init()) return false;
    m_gameScene = scene;
    scheduleUpdate();
    return true;
}

void VqLineUi::update(float)
{
    // The count returned here is passed back in on the next tick, which carries the trimming from
    // tick to tick.
    if (m_gameScene) m_shownPoints = vqTrimTrail(m_gameScene->getLinePoints(), m_shownPoints);
}

void VqLineUi::draw(engine::RenderContext& context)
{
    if (!m_gameScene) return;
    const std::vector<engine::Vec2>& points = m_gameScene->getLinePoints();
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) context.drawPoint(points[i], vqTrailPointSize(i, count), kGlow);
    // The cores need a pass of their own: in a single loop each new glow would cover the core of
    // the point before it. A glow of size 20 gets a core of 8.
    for (std::size_t i = 0; i < count; ++i) context.drawPoint(points[i], vqTrailPointSize(i, count) * kCoreShare, kCore);
}
