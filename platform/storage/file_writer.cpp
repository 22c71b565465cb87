/*
 * Runs write jobs in the order posted, on one worker thread or, without it, inside Post(). Reports
 * from the worker wait in finished_ until Deliver() runs their callbacks on its caller's thread.
 * The mutex guards the queue, the finished list and the flags the two threads share.
 */
#include "platform/storage/file_writer.h"

namespace tw {

FileWriter::FileWriter(bool onThread) {
    if (onThread) thread_ = std::thread([this] { Run(); });
}

FileWriter::~FileWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Changed under the lock so the worker cannot miss it between its test and its sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::Post(Job job, Done done) {
    if (!thread_.joinable()) {
        Report report;
        job(report);
        if (done) done(report);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(job), std::move(done));
    }
    wake_.notify_one();
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every write done
        auto [job, done] = std::move(queue_.front());
        queue_.pop_front();
        // Covers the job that has left the queue but still runs unlocked, so Flush() waits for it.
        busy_ = true;
        lock.unlock();
        Report report;
        job(report);
        lock.lock();
        busy_ = false;
        finished_.push_back({std::move(report), std::move(done)});
        if (queue_.empty()) idle_.notify_all();
    }
}

void FileWriter::Deliver() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so callbacks run unlocked and may call Post().
        finished.swap(finished_);
    }
    for (const Finished& f : finished)
        if (f.done) f.done(f.report);
}

void FileWriter::Say(Log& log, const Report& report) {
    for (const auto& [level, line] : report.lines) log.Write(level, line);
}

void FileWriter::Flush() {
    if (thread_.joinable()) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    Deliver();
}

}  // namespace tw
