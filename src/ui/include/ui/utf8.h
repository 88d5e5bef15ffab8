// The one conversion of the solver's and the text catalogues' UTF-8 texts into Qt's strings.
#pragma once

#include <QString>
#include <string_view>

namespace morvela::ui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace morvela::ui
