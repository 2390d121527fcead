#include "ui/VqBackKey.h"

#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace {

// Walks the visible tree in drawing order (children below zero, the node, the other children);
// the last handler seen is the one on top.
void findTopHandler(engine::Node* node, VqBackKeyHandler*& top, engine::Node*& topNode)
{
    if (!node->isVisible()) return;
    const std::vector<engine::Node*> children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) findTopHandler(children[i], top, topNode);
    if (auto* handler = dynamic_cast<VqBackKeyHandler*>(node)) {
        top = handler;
        topNode = node;
    }
    for (; i < children.size(); ++i) findTopHandler(children[i], top, topNode);
}

}   // namespace

bool vqDeliverBackKey(engine::Node* root)
{
    if (!root) return false;
    VqBackKeyHandler* top = nullptr;
    engine::Node* topNode = nullptr;
    findTopHandler(root, top, topNode);
    if (!top) return false;
    // The handler may close or pop its own node.
    engine::Ptr<engine::Node> keepAlive(topNode);
    top->onBackKeyEvent();
    return true;
}
