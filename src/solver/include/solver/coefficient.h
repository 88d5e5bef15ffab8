// Reading the coefficient fields. A coefficient is written as ["-"] decimal ["/" decimal], where a
// decimal is digits, digits ".", digits "." digits or "." digits; a fraction reads as the quotient
// rounded once to single precision. Whether a text is acceptable is the input check's business.
#pragma once

#include <string_view>

namespace morvela {

// What the text says when the whole of it is one number of the grammar above.
struct NumberReading {
    bool wellFormed = false;     // the whole text is one number
    bool negative = false;       // written with a leading "-"
    bool zeroNumerator = false;  // every digit of the (numerator) decimal is 0
    bool hasDenominator = false;
    bool zeroDenominator = false;
    double value = 0.0;  // numerator / denominator in double precision
};

NumberReading ParseNumber(std::string_view text);

// The value of the longest beginning of the text that is a number; the empty text and a beginning
// without a digit read 0. Never NaN: a zero denominator leaves the numerator's value.
float ReadCoefficient(std::string_view text);

}  // namespace morvela
