/*
 * Sends a message to stderr if the console filter lets it through, then to the registered sinks,
 * which get every level. LogCapture is one such sink: it registers in its constructor, copies
 * incoming lines into lines_ and unregisters in its destructor, so the Log it is given must
 * outlive it.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>

namespace tw {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

Log::Log() = default;

void Log::Write(LogLevel level, std::string_view message) {
    if (consoleEnabled_ && level >= consoleLevel_) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                     static_cast<int>(message.size()), message.data());
    }
    // A sink may remove itself while we write.
    auto snapshot = sinks_;
    // The list is fixed before the first call: a sink added during this write does not hear this
    // message, and one removed during it is still called.
    for (auto& entry : snapshot) entry.sink(level, message);
}

int Log::AddSink(Sink sink) {
    // Ids count up from 1 and are not reused, so removing an old id twice cannot hit a newer sink.
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Log::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

LogCapture::LogCapture(Log& log) : log_(log) {
    id_ = log_.AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { log_.RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace tw
