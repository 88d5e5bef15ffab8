// Number texts of the worked solution: how a coefficient, a discriminant or a root becomes the
// characters a pupil copies. Pure functions of their argument; no locale, no global settings.
// Which value is shown where (and in which precision) is decided by the callers in this folder.
#pragma once

#include <string>
#include <string_view>

namespace morvela {

// The superscript two written after "x" (U+00B2, UTF-8).
inline constexpr std::string_view SquareMark = "\u00B2";

// Leading blank for values >= 0, "-" for negatives; no "0" before the point. A float prints with
// up to 7 significant digits, a double with up to 15; very large or small magnitudes use the
// exponent form « 1E+20», «1.234568E+07».
std::string SignedText(float v);
std::string SignedText(double v);

// The same digits without the leading blank, and with "0" before the point below 1.
std::string PlainText(float v);
std::string PlainText(double v);

// A value that is stored in single precision: its float text where the float holds it faithfully,
// otherwise (overflow to infinity, underflow to zero or to a subnormal) the double's text, so that
// no line ever reads "inf" or shows a root that the rounding destroyed.
bool SingleHolds(double v);
std::string SignedStoredText(double v);
std::string PlainStoredText(double v);
// The value those texts show, as a double: the single-precision value where it holds it.
double StoredValue(double v);

// Magnitude of a single-precision coefficient as a double: sqrt(v*v), exact.
double Magnitude(float v);

// Text before "x" for the leading coefficient: "" for 1, "-" for -1, PlainText otherwise.
std::string CoefPrefix(float a);

// " +" for v > 0, " -" for v < 0, "" for 0.
std::string SignWord(float v);

}  // namespace morvela
