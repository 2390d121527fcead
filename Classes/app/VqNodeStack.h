#pragma once
#include <cstddef>
#include <vector>

#include "app/VqNodeContainer.h"
#include "engine/base/Ptr.h"

// The container's operations over one parent node: the current screen is the parent's child, the
// screens pushed away beneath it are out of the tree. Owns the current screen and every stacked
// one (one reference each); points at the parent, which owns it (a root layer derives from it).
class VqNodeStack : public VqNodeContainer {
public:
    explicit VqNodeStack(engine::Node* parent) : m_parent(parent) {}

    void replaceNode(engine::Node* node) override;
    void runWithNode(engine::Node* node) override;
    void pushNode(engine::Node* node) override;
    void popNode() override;
    void clearNode() override;
    engine::Node* getCurrentNode() const override { return m_currentNode; }
    std::size_t getStackSize() const { return m_nodeStack.size(); }

private:
    void show(engine::Node* node);
    void removeCurrent();

    engine::Node* m_parent;
    engine::Ptr<engine::Node> m_currentNode;
    std::vector<engine::Ptr<engine::Node>> m_nodeStack;   // oldest first
};
