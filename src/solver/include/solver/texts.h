// Every Russian text that the solver and the write-up show a user: the input check's messages,
// the sheet's verdicts and remarks, the factorization's sentences and the write-up's headings and
// phrases, grouped by where they appear. Number notation ("x =", "D = …") is composed where it is
// written; the window's own captions are in ui/ui_texts.h.
#pragma once

#include <string_view>

namespace morvela::texts {

// The input check, in the order it reports them.
inline constexpr std::string_view kMsgZeroA = "Переменная A не должна быть равна нулю.";
inline constexpr std::string_view kMsgNotNumeric =
    "Значения переменных A, B и C должны быть числового типа.";
inline constexpr std::string_view kMsgBadA = "Неверное значение A.";
inline constexpr std::string_view kMsgBadB = "Неверное значение B.";
inline constexpr std::string_view kMsgBadC = "Неверное значение C.";

// The sheet: verdicts and remarks.
inline constexpr std::string_view kVerdictTwoRoots = "D > 0. Уравнение имеет два корня.";
inline constexpr std::string_view kVerdictOneRoot = "D = 0. Уравнение имеет один корень.";
inline constexpr std::string_view kVerdictNoRoots = "D < 0. Уравнение не имеет корней.";
inline constexpr std::string_view kOneRootRemark = "Уравнение имеет один корень.";
inline constexpr std::string_view kIncompleteRemark = "Неполное квадратное уравнение.";
inline constexpr std::string_view kNoRootsRemark = "Уравнение не имеет корней.";
inline constexpr std::string_view kRoundedRootNote = "(Корень из дискриминанта округлён.)";

// The factorization dialog, where there is no factorization.
inline constexpr std::string_view kFactorCheckFailed = "Данные не прошли проверку: разложения нет.";
inline constexpr std::string_view kFactorAZero = "При A = 0 трёхчлен не квадратный.";
inline constexpr std::string_view kFactorNoRoots = "При D < 0 трёхчлен не раскладывается.";

// The write-up: the exact part. A lead is followed by the equation it introduces.
inline constexpr std::string_view kMultiplyBothSidesBy = "Умножим обе части уравнения на ";
inline constexpr std::string_view kWithoutRounding = "Без округления коэффициентов: ";
inline constexpr std::string_view kOtherVerdictWithoutRounding =
    "Без округления коэффициентов вывод другой: ";
inline constexpr std::string_view kExactTwoRoots = "D > 0, уравнение имеет два корня.";
inline constexpr std::string_view kExactOneRoot = "D = 0, уравнение имеет один корень.";
inline constexpr std::string_view kExactNoRoots = "D < 0, уравнение не имеет корней.";
inline constexpr std::string_view kSecondWayHeading = "Второй способ (b чётное):";
inline constexpr std::string_view kNoRootsAfterD1 = " < 0: корней нет.";  // after "D₁"

// The write-up: Vieta's check and the answer.
inline constexpr std::string_view kVietaHeading = "Проверка по теореме Виета:";
inline constexpr std::string_view kCheckHolds = " \u2014 верно";
inline constexpr std::string_view kAnswer = "Ответ: ";
inline constexpr std::string_view kAnswerNoRoots = "Ответ: корней нет";

// The write-up, when the exact forms do not fit.
inline constexpr std::string_view kTooLargeNote =
    "Числа слишком велики для точного счёта: ответ записан приближённо, по значениям на экране.";

// The graph of the parabola: its axes, and the scale of Oy where it differs from Ox's.
inline constexpr std::string_view kGraphAxisX = "x";
inline constexpr std::string_view kGraphAxisY = "y";
inline constexpr std::string_view kGraphOrigin = "0";
// On Oy when its scale differs from that of Ox; the units per cell follow: «… — 5·10⁴».
inline constexpr std::string_view kGraphYScaleCaption = "по оси y: 1 клетка — ";

}  // namespace morvela::texts
