// The application's pantry table, read from its data folder on first use (kept apart from the
// reader so that the reader builds on its own, as its fuzz program needs).
#include "care/data_table.h"
#include "care/pantry_table.h"

namespace tw {

const PantryTable& PantryTableFor(Application& app) { return DataTableFor<PantryTable>(app); }

}  // namespace tw
