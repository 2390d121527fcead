/*
 * Swaps screens under one parent node while keeping the covered ones alive in a stack.
 */
#include "app/VqNodeStack.h"

void VqNodeStack::show(engine::Node* node)
{
    m_currentNode = node;
    if (node) m_parent->addChild(node);
}

void VqNodeStack::removeCurrent()
{
    if (m_currentNode) m_parent->removeChild(m_currentNode, true);
    m_currentNode = nullptr;
}

void VqNodeStack::pushNode(engine::Node* node)
{
    // The stack takes its reference before removeCurrent gives up the others, so the covered
    // screen survives leaving the tree.
    if (m_currentNode) m_nodeStack.push_back(m_currentNode);
    removeCurrent();
    show(node);
}

void VqNodeStack::popNode()
{
    removeCurrent();
    if (m_nodeStack.empty()) return;
    // Keeps the screen alive between pop_back, which drops the stack's reference, and show, which
    // stores it again.
    engine::Ptr<engine::Node> top = m_nodeStack.back();
    m_nodeStack.pop_back();
    show(top);
}

void VqNodeStack::replaceNode(engine::Node* node)
{
    // The new screen may be the one shown now, whose last references are about to go.
    engine::Ptr<engine::Node> keepAlive(node);
    removeCurrent();
    show(node);
}

void VqNodeStack::runWithNode(engine::Node* node)
{
    show(node);
}

void VqNodeStack::clearNode()
{
    m_nodeStack.clear();
}
