#include "art/ArtJob.h"

namespace art {

bool drawMaps(ArtJob&)
{
    return true;
}

} // namespace art
