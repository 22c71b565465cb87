// The art pack's index: every address it keeps names a file inside the pack.
#include <string_view>

#include "platform/assets/asset_index.h"
#include "platform/assets/pack_folder.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int PackIndex(const std::uint8_t* data, std::size_t size) {
    Log log;
    log.SetConsoleEnabled(false);
    const AssetIndex index = AssetIndex::Parse(std::string_view(reinterpret_cast<const char*>(data), size), log);
    for (const auto& [address, location] : index.locations()) {
        Check(IsPlainRelativePath(location.file));
        Check(index.Find(address) != nullptr);
    }
    for (const auto& [name, addresses] : index.labels()) Check(index.Label(name) == &addresses);
    return 0;
}

}  // namespace tw::fuzz
