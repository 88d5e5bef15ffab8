#include "solver/roots.h"

#include <cmath>

namespace morvela {

Discriminant ComputeDiscriminant(float a, float b, float c) {
    double bb = static_cast<double>(b) * b;
    double fourAC = (4.0 * a) * c;
    return {bb - fourAC};
}

int DiscriminantSign(const Discriminant& d) {
    return (d.exact > 0) - (d.exact < 0);
}

RootPair ComputeRoots(float a, float b, float c, double delta) {
    double t = std::sqrt(delta);
    // q = a times the root of larger magnitude; sign(0) counts as +1.
    double q = -0.5 * (b >= 0 ? b + t : b - t);
    if (q == 0) {
        return {};
    }
    double larger = q / a;
    double other = c / q;
    // With b >= 0 the larger root is the "−" one, with b < 0 the "+" one.
    return b >= 0 ? RootPair{other, larger} : RootPair{larger, other};
}

}  // namespace morvela
