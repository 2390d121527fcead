/*
 * Subtracts the left and top borders: client (101, 120) less (1, 20) gives (100, 100).
 */
#include "WindowFrame.h"

namespace desktop {

WindowPoint framePlaceOf(WindowPoint client, const WindowBorders& borders)
{
    return {client.x - borders.left, client.y - borders.top};
}

}   // namespace desktop
