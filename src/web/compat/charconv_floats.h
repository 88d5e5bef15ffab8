// Floating-point std::to_chars and std::from_chars for the WebAssembly build: the libc++ that
// Debian's emscripten 3.1.6 ships (LLVM 14) has only the integer ones. Included before every
// source of that build (CMakeLists.txt), so the solver's sources stay as they are. Each form the
// solver uses is done by the C library, whose printf and strtod round exactly as the standard's
// to_chars with a precision and from_chars do: %.*Lg, %.*Lf and %.*Le for the general, fixed and
// scientific forms, strtod for the text of a number.
#pragma once

#include <charconv>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
    const char* pattern = format == chars_format::fixed        ? "%.*Lf"
                          : format == chars_format::scientific ? "%.*Le"
                                                               : "%.*Lg";
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof buffer) || length > last - first) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return std::to_chars(first, last, static_cast<long double>(value), format, precision);
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format,
                                int precision) {
    return std::to_chars(first, last, static_cast<long double>(value), format, precision);
}

// The general format's text of a number: a sign, digits with at most one point, an exponent.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* p = first;
    const auto digits = [&] {
        const char* start = p;
        while (p < last && *p >= '0' && *p <= '9') {
            ++p;
        }
        return p > start;
    };
    if (p < last && *p == '-') {
        ++p;
    }
    bool any = digits();
    if (p < last && *p == '.') {
        ++p;
        any = digits() || any;
    }
    if (!any) {
        return {first, errc::invalid_argument};
    }
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* mantissaEnd = p;
        ++p;
        if (p < last && (*p == '+' || *p == '-')) {
            ++p;
        }
        if (!digits()) {
            p = mantissaEnd;
        }
    }
    const std::string text(first, p);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return {p, errc::result_out_of_range};
    }
    value = read;
    return {p, errc()};
}

}  // namespace std

#endif
