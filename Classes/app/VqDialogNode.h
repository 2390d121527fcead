#pragma once
#include "app/VqNodeContainer.h"

// Mix-in of a navigable screen: the container that shows it, so that it can go back (popNode) or
// open the next screen (pushNode). Only points at the container, which owns the screen.
class VqDialogNode {
public:
    virtual ~VqDialogNode() = default;

    virtual void setContainer(VqNodeContainer* container) { m_container = container; }
    VqNodeContainer* getContainer() const { return m_container; }

protected:
    VqNodeContainer* m_container = nullptr;
};
