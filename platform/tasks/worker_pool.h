#pragma once
// A few loader threads that run jobs in the order they were given. Jobs must not touch the
// scene or the log: they read files and decode, and hand their result back through a future.
// In the browser there are no threads: jobs run on the page's thread (worker_pool_web.cpp).
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace tw {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    // Jobs not yet started are dropped (their futures report a broken promise); running
    // ones finish first.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class Job>
    std::future<std::invoke_result_t<Job>> Submit(Job job) {
#ifdef __EMSCRIPTEN__
        // A job waiting for a pack file throws through to the pool, which runs it again later;
        // a packaged_task would keep that as the job's answer.
        using Result = std::invoke_result_t<Job>;
        auto promise = std::make_shared<std::promise<Result>>();
        auto future = promise->get_future();
        Push([promise, job = std::move(job)]() mutable { promise->set_value(job()); });
        return future;
#else
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto future = task->get_future();
        Push([task] { (*task)(); });
        return future;
#endif
    }

    unsigned threadCount() const { return static_cast<unsigned>(threads_.size()); }

private:
    void Push(std::function<void()> job);
    void Run();  // a loader thread's loop (not in the browser)

    std::vector<std::thread> threads_;
#ifdef __EMSCRIPTEN__
    std::shared_ptr<bool> alive_;  // jobs parked for a pack file hold it weakly
#else
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
#endif
};

}  // namespace tw
