// The built-in contents and the version top-up, from the tables in data/.
#include "catalogue/catalogue_tables.h"
#include "catalogue/outfits_handler.h"
#include "gamefiles/installed_version.h"
#include "gamefiles/version_number.h"

namespace tw {

void OutfitsHandler::AddEntry(const CatalogueEntry& entry) {
    switch (entry.kind) {
        case CatalogueEntry::Kind::Doll:
        case CatalogueEntry::Kind::Pet:
            // Doll and pet share this branch because TryToAddOutfit takes the character as a text,
            // which KindText supplies.
            TryToAddOutfit(entry.id, entry.category, entry.KindText(), entry.isAdReward, entry.price);
            break;
        case CatalogueEntry::Kind::Prop:
            TryToAddDrag(entry.id, entry.category, entry.isAdReward, entry.price);
            break;
        case CatalogueEntry::Kind::Background:
            TryToAddBackground(entry.id, entry.isAdReward, entry.price);
            break;
    }
}

void OutfitsHandler::SetListsItems() {
    for (const auto& entry : CatalogueTablesFor(app()).contents) AddEntry(entry);
}

void OutfitsHandler::GameUpdateItems() {
    log().Info("Game updated");
    const std::string installed = InstalledVersion(app());
    for (const auto& block : CatalogueTablesFor(app()).updates) {
        // Each block up to the installed version runs every time, not just the newest: at 1.3,
        // blocks for 1.2 and 1.3 run and one for 1.4 is skipped. A repeated run appends the offers
        // again, but lookups still take the first match.
        if (CompareVersions(installed, block.version) >= 0) {
            if (!block.logWhenRun.empty()) log().Info(block.logWhenRun);
            for (const auto& entry : block.entries) AddEntry(entry);
        }
        // Outside the version check, so this is logged even for a skipped block.
        if (!block.logAfter.empty()) log().Info(block.logAfter);
    }
}

}  // namespace tw
