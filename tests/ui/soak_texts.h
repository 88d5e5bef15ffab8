// The random source of the soak test and the texts it types into the coefficient fields: valid
// numbers and fractions, zeros written every way, junk a user might type, and very long texts.
// The generator is written out here rather than taken from <random>, whose distributions differ
// between standard libraries, so that a seed replays the same run everywhere.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace morvela::ui::test {

class SoakRandom {
  public:
    explicit SoakRandom(std::uint64_t seed) : state_(seed) {}

    // splitmix64
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

  private:
    std::uint64_t state_;
};

// Length of the very long texts. Every character is one key event, and the field and the
// coefficient are read again after each, so the cost grows with the square of the length.
inline constexpr int kLongTextMin = 1500;
inline constexpr int kLongTextMax = 3000;

namespace soak_detail {

inline QString Digits(SoakRandom& rng, int count) {
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        text += QChar(u'0' + rng.Below(10));
    }
    return text;
}

inline QString Integer(SoakRandom& rng) {
    static constexpr std::array kSmall{1, 2, 3, 4, 5, 8, 9, 10, 16, 25, 100};
    const int magnitude = rng.Chance(50) ? rng.Pick(kSmall) : rng.Between(1, 99999);
    return (rng.Chance(40) ? QStringLiteral("-") : QString()) + QString::number(magnitude);
}

inline QString Decimal(SoakRandom& rng) {
    const QString sign = rng.Chance(40) ? QStringLiteral("-") : QString();
    const QString whole = QString::number(rng.Between(0, 999));
    const QString part = Digits(rng, rng.Between(1, 9));
    switch (rng.Below(4)) {
        case 0:
            return sign + "." + part;  // ".5"
        case 1:
            return sign + whole + ".";  // "5."
        default:
            return sign + whole + "." + part;
    }
}

inline QString Fraction(SoakRandom& rng) {
    const QString top = rng.Chance(30) ? Decimal(rng) : Integer(rng);
    const QString bottom =
        rng.Chance(10) ? QStringLiteral("0") : QString::number(rng.Between(1, 999));
    return top + "/" + bottom;
}

// Extreme magnitudes: overflow, underflow, the edges of single precision.
inline QString Extreme(SoakRandom& rng) {
    static const std::array<QString, 10> kTexts{
        "340282350000000000000000000000000000000",  // the largest float
        "340282360000000000000000000000000000000",  // rounds to infinity
        "99999999999999999999999999999999999999999",
        ".000000000000000000000000000000000000000000001",  // rounds to zero
        ".00000000000000000000000000000000000001",         // a subnormal
        "1/3",
        "-1/3",
        "16777217",
        "1/340282350000000000000000000000000000000",
        "99999999999999999999/.0000000000000000001"};
    return rng.Pick(kTexts);
}

inline QString Zero(SoakRandom& rng) {
    static const std::array<QString, 7> kTexts{"0", "00", "0.0", ".0", "0.", "0/5", "0/0"};
    return rng.Pick(kTexts);
}

inline QString NegativeZero(SoakRandom& rng) {
    static const std::array<QString, 7> kTexts{"-0", "-0.0", "-.0", "-0.", "-000", "-0/3", "-0/0"};
    return rng.Pick(kTexts);
}

inline QString Junk(SoakRandom& rng) {
    static const std::array<QString, 36> kTexts{
        "",      " ", "  ", "+",  "+5",     "e",      "1e5", "2E3", "1,5", "--2",  "1-",  "1..2",
        "1/2/3", "/", ".",  "5/", "/5",     "-/2",    "абв", "А",   "х",   "два",  "2 ",  " 2",
        "1 000", "²", "√2", "½",  "\u0663", "\uFF11", "3а",  "-.",  "./.", "0x10", "inf", "nan"};
    return rng.Pick(kTexts);
}

// Random characters from those a coefficient may hold and a few it may not.
inline QString Scramble(SoakRandom& rng, int length) {
    static const QString kAlphabet = QStringLiteral("0123456789-./0123456789 +eEаб,");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text += kAlphabet[rng.Below(static_cast<int>(kAlphabet.size()))];
    }
    return text;
}

inline QString Long(SoakRandom& rng) {
    const int n = rng.Between(kLongTextMin, kLongTextMax);
    switch (rng.Below(7)) {
        case 0:
            return "1." + Digits(rng, n);  // valid, read as about 1
        case 1:
            return QString(n, u'9');  // overflows
        case 2:
            return "0." + QString(n, u'0') + "1";  // underflows
        case 3:
            return QString(n, u'0');  // a long zero
        case 4:
            return "-" + QString(n, u'0');  // a long negative zero
        case 5:
            return Digits(rng, 5) + "/" + "1" + QString(n, u'0');  // tiny by its denominator
        default:
            return Scramble(rng, n);
    }
}

}  // namespace soak_detail

// One text for a field: about three in four are numbers that the input check accepts, one in 100
// is very long.
inline QString RandomFieldText(SoakRandom& rng) {
    using namespace soak_detail;
    const int roll = rng.Below(300);
    if (roll < 3) {
        return Long(rng);
    }
    if (roll < 110) {
        return Integer(rng);
    }
    if (roll < 160) {
        return Decimal(rng);
    }
    if (roll < 190) {
        return Fraction(rng);
    }
    if (roll < 202) {
        return Extreme(rng);
    }
    if (roll < 230) {
        return Zero(rng);
    }
    if (roll < 242) {
        return NegativeZero(rng);
    }
    if (roll < 250) {
        return QStringLiteral("-");
    }
    if (roll < 277) {
        return Junk(rng);
    }
    return Scramble(rng, rng.Between(1, 8));
}

}  // namespace morvela::ui::test
