#pragma once
// In the browser the pack is not on a disk: its files are fetched by address when first read
// and kept in memory. A read of a file that has not come yet throws PackFileNotHereYet; the
// loader (worker_pool_web.cpp) parks that job and runs it again once the fetch is over.
#include <filesystem>
#include <string>

namespace tw {

struct PackFileNotHereYet {
    std::string path;
};

#ifdef __EMSCRIPTEN__
// Returns when the file is here, or when the server has said it has none (the read then fails
// as for a missing file); throws PackFileNotHereYet while it is on its way.
void AwaitPackFile(const std::filesystem::path& path);
#else
inline void AwaitPackFile(const std::filesystem::path&) {}  // the pack is on disk
#endif

}  // namespace tw
