// The loader in the browser: no threads (a page may not have shared memory without special
// headers), so a job runs on the page's thread when it is given, and one that needs a pack
// file still on its way runs again when the file has come, between frames.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <utility>

#include "platform/tasks/pack_fetch.h"
#include "platform/tasks/worker_pool.h"

EM_JS(int, twinkle_pack_state, (const char* path), {
    const p = UTF8ToString(path);
    return Module.TwinklePack.missing.has(p) ? 1 : 0;
});
EM_JS(void, twinkle_pack_fetch, (const char* path, void* job), {
    Module.TwinklePack.fetch(UTF8ToString(path), job);
});

namespace tw {

namespace {

struct ParkedJob {
    std::weak_ptr<bool> pool;  // gone with the pool: the job is dropped, its future broken
    std::function<void()> job;
};

void RunOrPark(std::weak_ptr<bool> pool, std::function<void()> job) {
    try {
        job();
    } catch (const PackFileNotHereYet& wait) {
        twinkle_pack_fetch(wait.path.c_str(), new ParkedJob{std::move(pool), std::move(job)});
    }
}

}  // namespace

void AwaitPackFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || twinkle_pack_state(path.c_str())) return;
    throw PackFileNotHereYet{path.string()};
}

WorkerPool::WorkerPool(unsigned) : alive_(std::make_shared<bool>(true)) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Push(std::function<void()> job) { RunOrPark(alive_, std::move(job)); }

}  // namespace tw

extern "C" EMSCRIPTEN_KEEPALIVE void twinkle_pack_arrived(tw::ParkedJob* parked) {
    std::unique_ptr<tw::ParkedJob> job(parked);
    if (!job->pool.expired()) tw::RunOrPark(std::move(job->pool), std::move(job->job));
}
#endif
