#pragma once
// The game's saves are written on a thread of their own, one after another in the order they
// were asked, so no frame waits for the disk (a save with its fsyncs took 1–2 ms). Only the
// main thread logs: what a write has to say comes back to it with its outcome (Deliver).
// Without the thread (tests that read a file right after the game wrote it) each write runs
// within the call that asks for it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace tw {

class FileWriter {
public:
    // What a write says: log lines, and whether it reached the disk.
    struct Report {
        std::vector<std::pair<LogLevel, std::string>> lines;
        bool written = true;
        void Warning(std::string line) { lines.emplace_back(LogLevel::Warning, std::move(line)); }
        void Info(std::string line) { lines.emplace_back(LogLevel::Info, std::move(line)); }
    };
    // Runs on the writer thread; touches nothing of the game but the files.
    using Job = std::function<void(Report&)>;
    // Runs on the main thread once the job has run.
    using Done = std::function<void(const Report&)>;

    explicit FileWriter(bool onThread = true);
    // Waits for every write asked for, then ends the thread; outcomes not yet delivered are
    // dropped (their writes are done).
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Post(Job job, Done done = {});
    // The outcomes of the writes that have finished, in their order (main thread).
    void Deliver();
    // Waits until every write asked for so far is done, then delivers their outcomes.
    void Flush();
    bool onThread() const { return thread_.joinable(); }
    // A report's lines to the log.
    static void Say(Log& log, const Report& report);

private:
    struct Finished {
        Report report;
        Done done;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<Job, Done>> queue_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tw
