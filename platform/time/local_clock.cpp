/*
 * Supplies local wall-clock time, from the system or from a start time moved along by the game's
 * real time, and converts it to and from two text forms. Both parsers check the length and each
 * separator, read digits into Fields and leave the range checks to Join; both formatters take
 * their fields from Split. Text holds whole seconds, so milliseconds are lost on a round trip.
 */
#include "platform/time/local_clock.h"

#include <charconv>
#include <ctime>

#include "platform/time/game_clock.h"

namespace tw {

using namespace std::chrono;

LocalTime SystemLocalClock::Now() const {
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // time_t is taken here as whole seconds, so the milliseconds come from the original reading.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 mean January 2025.
    const local_days day = local_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
    return LocalTime(day.time_since_epoch() + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) +
                     ms);
}

VirtualLocalClock::VirtualLocalClock(const GameClock& clock, LocalTime start) : clock_(clock), start_(start) {}

LocalTime VirtualLocalClock::Now() const {
    // Adding 0.5 rounds to the nearest millisecond: two frames of 1/30 s are 66.67 ms and give 67,
    // not 66.
    const auto elapsed = milliseconds(static_cast<long long>(clock_.realtime * 1000.0 + 0.5));
    return start_ + elapsed + offset_;
}

// Now() - offset_ is the start plus the elapsed time, so the new offset replaces earlier jumps
// instead of adding to them. With a start of 10:00:00 and 5 s elapsed, setting 12:00:00 stores
// 1:59:55.
void VirtualLocalClock::Set(LocalTime now) { offset_ = duration_cast<milliseconds>(now - (Now() - offset_)); }

namespace {

struct Fields {
    int year, month, day, hour, minute, second;
};

Fields Split(LocalTime time) {
    // floor, unlike a truncating cast, keeps the time of day positive for dates before 1970.
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<seconds>(time - day)};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

std::optional<LocalTime> Join(const Fields& f) {
    const year_month_day ymd{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
    // ok() refuses dates such as 31 April, or 29 February outside a leap year; a leap second
    // written as 60 is refused too.
    if (!ymd.ok() || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        return std::nullopt;
    return LocalTime(local_days(ymd).time_since_epoch() + hours(f.hour) + minutes(f.minute) + seconds(f.second));
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // Checked first because from_chars alone would take a minus sign, or stop early at a non-digit
    // and still succeed.
    for (std::size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

bool At(std::string_view text, std::size_t pos, char c) { return pos < text.size() && text[pos] == c; }

std::string TwoDigits(int v) { return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)}; }

}  // namespace

std::string FormatClockText(LocalTime time) {
    const Fields f = Split(time);
    std::string year = std::to_string(f.year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return TwoDigits(f.day) + "-" + TwoDigits(f.month) + "-" + year + "," + TwoDigits(f.hour) + "." +
           TwoDigits(f.minute) + "." + TwoDigits(f.second);
}

std::optional<LocalTime> ParseClockText(std::string_view text) {
    // dd-MM-yyyy,HH.mm.ss, or dd-MM-yy,HH.mm.ss as older files have it
    const std::size_t yearDigits = text.size() == 19 ? 4 : 2;
    // Where the hour starts: 7 + 4 = 11 for a four-digit year, with the comma at 10 and 8
    // characters of time making 19 in all; two digits give 9 and 17.
    const std::size_t time = 7 + yearDigits;
    Fields f{};
    if ((text.size() != 17 && text.size() != 19) || !Digits(text, 0, 2, f.day) || !At(text, 2, '-') ||
        !Digits(text, 3, 2, f.month) || !At(text, 5, '-') || !Digits(text, 6, yearDigits, f.year) ||
        !At(text, time - 1, ',') || !Digits(text, time, 2, f.hour) || !At(text, time + 2, '.') ||
        !Digits(text, time + 3, 2, f.minute) || !At(text, time + 5, '.') || !Digits(text, time + 6, 2, f.second))
        return std::nullopt;
    // 49 becomes 2049 and 50 becomes 1950.
    if (yearDigits == 2) f.year += f.year < 50 ? 2000 : 1900;
    return Join(f);
}

std::optional<LocalTime> ParseIsoLocalTime(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS
    Fields f{};
    // Either a space or a T may separate date and time; a fraction or zone suffix fails the length
    // test.
    if (text.size() != 19 || !Digits(text, 0, 4, f.year) || !At(text, 4, '-') || !Digits(text, 5, 2, f.month) ||
        !At(text, 7, '-') || !Digits(text, 8, 2, f.day) || !(At(text, 10, ' ') || At(text, 10, 'T')) ||
        !Digits(text, 11, 2, f.hour) || !At(text, 13, ':') || !Digits(text, 14, 2, f.minute) || !At(text, 16, ':') ||
        !Digits(text, 17, 2, f.second))
        return std::nullopt;
    return Join(f);
}

std::string FormatIsoLocalTime(LocalTime time) {
    const Fields f = Split(time);
    return std::to_string(f.year) + "-" + TwoDigits(f.month) + "-" + TwoDigits(f.day) + " " + TwoDigits(f.hour) + ":" +
           TwoDigits(f.minute) + ":" + TwoDigits(f.second);
}

}  // namespace tw
