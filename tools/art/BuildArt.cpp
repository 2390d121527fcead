#include <cstdio>
#include <future>
#include <vector>

#include "art/ArtJob.h"
#include "content/ContentSteps.h"

bool buildArt(const ContentPaths& paths)
{
    using namespace art;
    const ArtCatalog catalog = loadArtCatalog(paths.source, paths.out);
    ArtJob job(paths.out, catalog);

    // The families share nothing but the job, so they draw side by side.
    using Family = bool (*)(ArtJob&);
    const Family families[] = {drawMonsters, drawBosses, drawPlayer, drawEffects,
                               drawWeapons, drawBattleUi, drawBattleHud, drawScreens, drawMaps, drawIcons};
    std::vector<std::future<bool>> running;
    for (Family family : families)
        running.push_back(std::async(std::launch::async, family, std::ref(job)));
    bool ok = true;
    for (auto& family : running)
        ok = family.get() && ok;

    ok = drawContactSheet(job, paths.out / "contact-sheet.png") && ok;
    return ok && job.ok();
}
