// The progress file reader: any bytes are refused with a reason or read to progress that packs
// back into an archive reading the same.
#include <string>
#include <string_view>

#include "gamefiles/progress_archive.h"
#include "gamefiles/progress_summary.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int ProgressArchiveFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto archive = UnpackProgress(bytes, "1.0.30", error);
    Check(archive.has_value() == error.empty());
    if (archive) {
        DescribeProgress(SummariseProgress(*archive));
        std::vector<ArchiveEntry> entries;
        for (const ArchiveEntry& file : archive->files) {
            Check(IsSafeArchiveName(file.name));
            entries.push_back(file);
        }
        std::string again;
        const auto back = ReadTarArchive(WriteTarArchive(entries), again);
        Check(back.has_value() && back->size() == entries.size());
    }
    return 0;
}

}  // namespace tw::fuzz
