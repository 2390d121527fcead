#include "art/ArtJob.h"

namespace art {

bool drawScreens(ArtJob&)
{
    return true;
}

} // namespace art
