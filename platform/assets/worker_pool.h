#pragma once
// A few loader threads that run jobs in the order they were given. Jobs must not touch the
// scene or the log: they read files and decode, and hand their result back through a future.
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
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto future = task->get_future();
        Push([task] { (*task)(); });
        return future;
    }

    unsigned threadCount() const { return static_cast<unsigned>(threads_.size()); }

private:
    void Push(std::function<void()> job);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tw
