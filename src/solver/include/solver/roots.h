// The discriminant and the two roots of a·x² + b·x + c, shared by the worked solution and the
// factorization. Everything in double precision from single-precision coefficients; rounding for
// display is the callers' business.
#pragma once

namespace morvela {

struct Discriminant {
    double exact = 0;  // b² − 4ac: both products are exact in double, the difference rounded once
};

Discriminant ComputeDiscriminant(float a, float b, float c);

// -1, 0 or +1. Follows the double value, so that a discriminant which only underflows to zero in
// single precision is not taken for a double root.
int DiscriminantSign(const Discriminant& d);

// The roots of the "+" and the "−" numerator, (−b ± √Δ)/2a, computed without cancellation: the
// root of larger magnitude from the formula, the other as c over (a times that root). Δ >= 0.
struct RootPair {
    double plus = 0;
    double minus = 0;
};

RootPair ComputeRoots(float a, float b, float c, double delta);

}  // namespace morvela
