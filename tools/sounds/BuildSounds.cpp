#include "content/ContentSteps.h"

bool buildSounds(const ContentPaths&)
{
    return true;
}
