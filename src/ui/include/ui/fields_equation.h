// The equation of three coefficient texts as a pupil types it into the notebook's equation line:
// «2x² + 3x - 5 = 0», a fraction in brackets («(1/2)x²»), zero terms left out, a coefficient 1
// not written. The texts are the fields' as a solve accepted them.
#pragma once

#include <QString>
#include <array>
#include <string>

namespace morvela::ui {

QString EquationOfFields(const std::array<std::string, 3>& texts);

}  // namespace morvela::ui
