#pragma once
#include "engine/scene/Node.h"

// What a root layer offers the screens it shows: one current screen in the display and a stack of
// screens pushed away beneath it. Implementers own the current screen and every stacked screen.
class VqNodeContainer {
public:
    virtual ~VqNodeContainer() = default;

    virtual void replaceNode(engine::Node* node) = 0;   // swap the current screen; the stack stays
    virtual void runWithNode(engine::Node* node) = 0;   // install the first screen of an empty container
    virtual void pushNode(engine::Node* node) = 0;      // current screen onto the stack, node shown
    virtual void popNode() = 0;                         // drop the current screen, show the stack's top
    virtual void clearNode() = 0;                       // empty the stack; the current screen stays
    virtual engine::Node* getCurrentNode() const = 0;   // null when nothing is shown
};
