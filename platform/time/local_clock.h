#pragma once
// The device's local wall clock, behind an interface so the driver and tests can set it.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class GameClock;

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime Now() const = 0;
};

// The machine's own clock in its local time zone.
class SystemLocalClock : public LocalClock {
public:
    LocalTime Now() const override;
};

// A clock that starts at a given time and moves with the application's real time, plus any
// jumps the driver asks for ("clock +S", "clock set").
class VirtualLocalClock : public LocalClock {
public:
    VirtualLocalClock(const GameClock& clock, LocalTime start);
    LocalTime Now() const override;
    void Advance(std::chrono::milliseconds by) { offset_ += by; }
    void Set(LocalTime now);

private:
    const GameClock& clock_;
    LocalTime start_;
    std::chrono::milliseconds offset_{0};
};

// "dd-MM-yyyy,HH.mm.ss", the form the game stores times in (culture independent). Years
// have four digits, so a clock past 2049 does not read as a century ago.
std::string FormatClockText(LocalTime time);
// Reads "dd-MM-yyyy,HH.mm.ss" and the two-digit "dd-MM-yy,HH.mm.ss" of older files, whose
// years 00–49 are 2000–2049 and 50–99 are 1950–1999. nullopt for anything else, including
// impossible dates.
std::optional<LocalTime> ParseClockText(std::string_view text);

// "YYYY-MM-DD HH:MM:SS", the form of the driver's --now and "clock set".
std::optional<LocalTime> ParseIsoLocalTime(std::string_view text);
std::string FormatIsoLocalTime(LocalTime time);

}  // namespace tw
