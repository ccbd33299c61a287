/*
 * Reads and writes time spans and dates as text. Reading runs a Scanner over the trimmed text; its
 * failures add up, so each TryParse reads straight through and asks Succeeded once at the end,
 * which also demands that no text is left. Writing goes through Expand, which cuts a pattern into
 * runs of one letter and gives each to the Field overload for the type. The date overload passes
 * the letters it doesn't handle on to the time span one.
 */
#include <algorithm>

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace zt {

namespace {

// With seven digits, a second's fraction is a plain count of ticks and needs no scaling.
constexpr size_t FRACTION_DIGITS = 7;
constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Takes a text apart from the front. After any mismatch, Succeeded is false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

    bool Succeeded() const { return !_failed && _rest.empty(); }

    // A mismatch takes nothing and is not a failure by itself, so this can also test for optional
    // parts.
    bool Accept(char c) {
        if (!_rest.starts_with(c)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Digits takes no sign, so only the upper limit needs a check. An unreadable number counts as
    // 0 to let the caller read on.
    int Number(int max) {
        auto number = ParseNumber<int>(Digits());
        _failed |= !number || *number > max;
        return number.value_or(0);
    }

    int NumberAfter(char separator, int max) {
        _failed |= !Accept(separator);
        return Number(max);
    }

    // ":mm:ss[.fffffff]"
    TimeSpan TimeAfterHours(int hours) {
        int minutes = NumberAfter(':', 59);
        int seconds = NumberAfter(':', 59);
        std::string fraction(Accept('.') ? Digits() : "");
        // Pads on the right: ".5" becomes "5000000", half a second in ticks. Digits after the
        // seventh are cut off, not rounded.
        fraction.resize(FRACTION_DIGITS, '0');
        return TimeSpan(hours, minutes, seconds) + TimeSpan(ParseNumber<int>(fraction).value_or(0));
    }

private:
    std::string_view Digits() {
        std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        // Makes a missing number a failure, as in "12::30" or after a point with nothing behind
        // it.
        _failed |= digits.empty();
        return digits;
    }

    std::string_view _rest;
    bool _failed = false;
};

// Drops the sign, because the remainder of negative ticks is negative too and each part would show
// its own minus.
std::string Padded(int64_t number, size_t width) { return FormatNumber(std::abs(number), std::string(width, '0')); }

// The text for a run of one letter; a letter that means nothing stands as it is.
std::string Field(TimeSpan span, char letter, size_t length) {
    switch (letter) {
    case 'd': return Padded(span.Days(), length);
    case 'h':
    case 'H': return Padded(span.Hours(), length);
    case 'm': return Padded(span.Minutes(), length);
    case 's': return Padded(span.Seconds(), length);
    // Writes all seven digits before cutting, to keep leading zeros: 500000 ticks are "0500000",
    // and "ff" gives "05".
    case 'f': return Padded(span.Ticks() % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS).substr(0, length);
    default: return std::string(length, letter);
    }
}

std::string Field(DateTime date, char letter, size_t length) {
    switch (letter) {
    case 'y': return Padded(length <= 2 ? date.Year() % 100 : date.Year(), length);
    case 'M':
        if (length <= 2) return Padded(date.Month(), length);
        // "MMM" gives the first three letters, a longer run the whole name.
        return std::string(MONTH_NAMES[date.Month() - 1]).substr(0, length == 3 ? 3 : std::string::npos);
    case 'd': return Padded(date.Day(), length);
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return Padded((date.Hour() + 11) % 12 + 1, length);
    case 't': return date.Hour() < 12 ? "AM" : "PM";
    default: return Field(date.TimeOfDay(), letter, length);
    }
}

template <class Time>
std::string Expand(Time time, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        // A backslash makes the next character literal; one at the very end stands for itself.
        bool isQuoted = pattern[0] == '\\' && pattern.size() > 1;
        size_t length = isQuoted ? 2 : std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += isQuoted ? std::string(1, pattern[1]) : Field(time, pattern[0], length);
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    bool isNegative = scanner.Accept('-');
    int first = scanner.Number(MaxValue().Days());
    // The number before a point is days, and hours then stop at 23. Without a point it is hours
    // and may be larger, as in "36:00:00".
    TimeSpan span = scanner.Accept('.') ? FromDays(first) + scanner.TimeAfterHours(scanner.Number(23))
                                        : scanner.TimeAfterHours(first);
    if (!scanner.Succeeded()) return {};
    return isNegative ? -span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (auto span = TryParse(text)) return *span;
    throw Error(ErrorKind::Format, Format("'{0}' is not a time span such as 1.12:30:00", text));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (!pattern.empty()) return Expand(*this, pattern);
    // The one minus goes in front of the whole: minus 36 hours is "-1.12:00:00", which TryParse
    // reads back by negating the sum.
    return Expand(*this, std::string(_ticks < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss" +
                             (_ticks % TICKS_PER_SECOND != 0 ? ".fffffff" : ""));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    int year = scanner.Number(9999);
    int month = scanner.NumberAfter('-', 12);
    int day = scanner.NumberAfter('-', DaysInMonth(year, month));
    TimeSpan time;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time = scanner.TimeAfterHours(scanner.Number(23));
        // A closing Z is accepted only after a time and leaves the value as it is.
        scanner.Accept('Z');
    }
    // Number has no lower limit, so day 0 gets this far.
    if (!scanner.Succeeded() || day == 0) return {};
    return DateTime(year, month, day) + time;
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto date = TryParse(text)) return *date;
    throw Error(ErrorKind::Format, Format("'{0}' is not a date such as 2026-03-10T12:00:00", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
    // T means nothing to either Field, so it needs no backslash.
    return Expand(*this, pattern.empty() ? "yyyy-MM-ddTHH:mm:ss" : pattern);
}

} // namespace zt
