#pragma once
// The debug log: info, warning and error lines, fanned out to sinks.
// The default sink writes to stderr; tests add a capture sink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    int AddSink(Sink sink);
    void RemoveSink(int id);
    // Lines at or above this level reach stderr; the driver keeps stdout clean for JSON.
    void SetConsoleLevel(LogLevel level) { consoleLevel_ = level; }
    void SetConsoleEnabled(bool enabled) { consoleEnabled_ = enabled; }

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    int nextId_ = 1;
    LogLevel consoleLevel_ = LogLevel::Info;
    bool consoleEnabled_ = true;
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    Log& log_;
    int id_;
    std::vector<Line> lines_;
};

}  // namespace tw
