/*
 * Makes cells that start without a row, through the engine's autorelease.
 */
#include "engine/ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create()
{
    return autoreleased(new TableViewCell());
}

}   // namespace engine
