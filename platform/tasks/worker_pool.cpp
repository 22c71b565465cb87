// The browser's pool is worker_pool_web.cpp.
#ifndef __EMSCRIPTEN__
#include "platform/tasks/worker_pool.h"

#include <algorithm>

namespace tw {

// Asking for 0 threads still makes one, as otherwise no queued job would ever run.
WorkerPool::WorkerPool(unsigned threads) {
    threads = std::max(threads, 1u);
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a thread that has just tested the wait condition cannot fall
        // asleep and miss the wake-up.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void WorkerPool::Push(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the lock released, so other threads can queue and take jobs meanwhile.
        job();
    }
}

}  // namespace tw
#endif
