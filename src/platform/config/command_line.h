#pragma once

// The house style of a program's command line on CLI11: the help layout, whole-number and
// seconds checks whose messages name the range, and the one-line report of a refused line.
// The game and its server both build their option tables from these.

#include <CLI/App.hpp>
#include <CLI/Formatter.hpp>
#include <CLI/Validators.hpp>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace dawnforge {

// The help style of every command: "Usage:" first, then what it does, then one line per
// option with its range, default and whether it is required in words.
std::shared_ptr<CLI::FormatterBase> HelpFormatter();

// The range of a whole number in words: "0, 1 or 2", "1 to 100000", "at least 1".
template <class T>
std::string RangeText(T lo, T hi) {
    if (hi == std::numeric_limits<T>::max()) {
        return lo == 0 ? "0 or more" : "at least " + std::to_string(lo);
    }
    if (hi - lo == 1) return std::to_string(lo) + " or " + std::to_string(hi);
    if (hi - lo == 2) {
        return std::to_string(lo) + ", " + std::to_string(lo + 1) + " or " + std::to_string(hi);
    }
    return std::to_string(lo) + " to " + std::to_string(hi);
}

// Accepts a whole number in [lo, hi]; its messages follow the option's name: "must be 1 to
// 200, not '0'", "wants a whole number (1 to 200), not 'x'". Its description is the range.
template <class T>
CLI::Validator WholeNumber(T lo, T hi) {
    const std::string range = RangeText(lo, hi);
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            // "-1" for a count is out of its range, not a bad word.
            const bool negative = std::is_unsigned_v<T> && text.size() > 1 && text[0] == '-' &&
                                  text.find_first_not_of("0123456789", 1) == std::string::npos;
            if (negative || ec == std::errc::result_out_of_range ||
                (ec == std::errc() && ptr == end && (value < lo || value > hi))) {
                return "must be " + range + ", not '" + text + "'";
            }
            if (ec != std::errc() || ptr != end || text.empty()) {
                return "wants a whole number (" + range + "), not '" + text + "'";
            }
            return {};
        },
        range, "range");
}

// Adds `--name N` reading a whole number in [lo, hi] into `into`.
template <class T>
CLI::Option* AddWholeOption(CLI::App& app, const std::string& name, T& into, T lo, T hi,
                            const std::string& help) {
    return app.add_option(name, into, help)->check(WholeNumber(lo, hi))->type_name("N");
}

// A number of seconds, 0 or more (fractions allowed).
CLI::Validator Seconds();

// A value that must not be empty, e.g. a file name.
CLI::Validator NotEmpty(const std::string& what);

// The one stderr line (without the program name) for a command line CLI11 refused; help
// hints name the program by `root`'s name.
std::string OneLineError(const CLI::App& root, const CLI::ParseError& error);

}  // namespace dawnforge
