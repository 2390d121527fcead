#include "content/ContentSteps.h"

bool buildMaps(const ContentPaths&)
{
    return true;
}
