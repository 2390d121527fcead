#include <cstdio>
#include <future>
#include <map>
#include <vector>

#include "art/ArtJob.h"
#include "art/ArtWords.h"
#include "content/ContentSteps.h"
#include "locale/LocaleCatalogs.h"

namespace {

// Every family of pictures, drawn side by side: they share nothing but the job.
bool drawFamilies(art::ArtJob& job)
{
    using namespace art;
    using Family = bool (*)(ArtJob&);
    const Family families[] = {drawMonsters, drawBosses,    drawPlayer,  drawEffects, drawWeapons,
                               drawBattleUi, drawBattleHud, drawScreens, drawMaps,    drawIcons};
    std::vector<std::future<bool>> running;
    for (Family family : families) running.push_back(std::async(std::launch::async, family, std::ref(job)));
    bool ok = true;
    for (auto& family : running) ok = family.get() && ok;
    return ok;
}

}   // namespace

// Every picture in Chinese, then the pictures with words once more for each translation of
// content/locale/, their words taken from its entries without a context.
bool buildArt(const ContentPaths& paths)
{
    using namespace art;
    const ArtCatalog catalog = loadArtCatalog(paths.source, paths.out);
    ArtJob job(paths.out, catalog);
    bool ok = drawFamilies(job);
    ok = drawContactSheet(job, paths.out / "contact-sheet.png") && ok && job.ok();

    std::vector<std::string> faults;   // the locale step reports a catalogue that cannot be read
    for (const LocaleCatalog& locale : readLocaleCatalogs(paths.source, faults)) {
        std::map<std::string, std::string> words;
        for (const PoEntry& entry : locale.po.entries)
            if (!entry.context && !entry.fuzzy && !entry.translation.empty()) words[entry.source] = entry.translation;
        ArtWords::shared().setTranslations(std::move(words));
        std::error_code cleared;   // a picture that has lost its words since goes too
        std::filesystem::remove_all(paths.out / "lang" / locale.language, cleared);
        ArtJob translated(paths.out, catalog, locale.language);
        ok = drawFamilies(translated) && translated.ok() && ok;
        for (const std::string& word : ArtWords::shared().untranslated()) {
            std::fprintf(stderr,
                         "outpost-tool: art: content/locale/%s.po has no translation of the picture words \"%s\" (outpost-tool locale "
                         "update adds it)\n",
                         locale.language.c_str(), word.c_str());
            ok = false;
        }
        ArtWords::shared().setTranslations({});
    }
    return ok;
}
