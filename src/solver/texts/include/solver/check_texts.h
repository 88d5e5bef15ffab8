// The solver layer's catalogue, continued: the texts of the check of a pupil's own solution, the
// sentences a teacher writes in the margin beside a wrong line and the one-line verdicts. {1}, {2}
// are filled by texts::Fill with formulas already written in the exercise book's notation.
#pragma once

#include <string_view>

namespace morvela::texts {

// Why the solution cannot be checked at all.
inline constexpr std::string_view kCheckNoTask =
    "Нет условия: в первой строке должно быть уравнение или неравенство.";
// {1} the reader's own message about the task.
inline constexpr std::string_view kCheckTaskNotRead = "Условие не прочитано. {1}";

// Equations and inequalities compared with the line before.
inline constexpr std::string_view kLostRoot = "Потерян корень {1}.";
inline constexpr std::string_view kLostRoots = "Потеряны корни {1}.";
inline constexpr std::string_view kGainedRoot = "Появился лишний корень {1}.";
inline constexpr std::string_view kGainedRoots = "Появились лишние корни {1}.";
// {1} the factor divided by, {2} the letter.
inline constexpr std::string_view kDividedByFactor =
    "Делить обе части на {1} нельзя: {2} может быть таким, что {1} = 0.";
inline constexpr std::string_view kDividedByUnknown =
    "Делить обе части на {1} нельзя, {1} может быть равен нулю.";
// {1} the term moved.
inline constexpr std::string_view kSignNotChanged =
    "При переносе слагаемого {1} в другую часть его знак нужно изменить на противоположный.";
inline constexpr std::string_view kInequalityTurnMissed =
    "При умножении или делении обеих частей неравенства на отрицательное число знак неравенства "
    "меняется на противоположный.";
inline constexpr std::string_view kInequalityTurnedWrongly =
    "Знак неравенства меняется, только когда обе части умножают или делят на отрицательное число.";
inline constexpr std::string_view kStrictnessChanged =
    "Неравенство стало другим в концах промежутков: строгий знак нельзя заменять нестрогим и "
    "наоборот.";
inline constexpr std::string_view kTransformationSlip =
    "В преобразовании ошибка: это уравнение не получается из предыдущего, хотя ответ у них "
    "случайно совпал.";
inline constexpr std::string_view kNotEquivalentEquation =
    "Это уравнение не равносильно предыдущему.";
inline constexpr std::string_view kNotEquivalentInequality =
    "Это неравенство не равносильно предыдущему: у них разные решения.";
// {1} the equation before.
inline constexpr std::string_view kSameAsBefore = "Сравните с уравнением {1}.";
inline constexpr std::string_view kCaseNotOfEquation =
    "Это уравнение не следует из предыдущих: его корни не все являются корнями уравнения.";
inline constexpr std::string_view kClaimedNoRootsButHas = "Корни у этого уравнения есть: {1}.";
inline constexpr std::string_view kZerosNotOfInequality =
    "Нули функции — это корни уравнения {1} = 0.";

// Chains of equal expressions. {1} the link as written, {2} its value.
inline constexpr std::string_view kLinkWrong = "{1}: должно быть {2}.";
inline constexpr std::string_view kDivisionByZero = "В выражении {1} деление на нуль.";
// {1} «D», «D₁», {2} the equation, {3} the right value.
inline constexpr std::string_view kDiscriminantWrong = "{1} вычислен неверно: для {2} {1} = {3}.";
// {1} «a», «b», «c», «k», {2} the equation, {3} the right value.
inline constexpr std::string_view kCoefficientWrong =
    "Коэффициент {1} неверный: для {2} {1} = {3}.";
inline constexpr std::string_view kCoefficientsNeedStandardForm =
    "Коэффициенты a, b, c определяют по уравнению вида ax² + bx + c = 0.";
// {1} «D», {2} its sign.
inline constexpr std::string_view kDiscriminantSignWrong = "Неверно: {1} = {2}.";
inline constexpr std::string_view kRootsCountWrong =
    "Число корней определяется знаком дискриминанта: при D > 0 два корня, при D = 0 один, при "
    "D < 0 корней нет.";
inline constexpr std::string_view kApproximationWrong = "Приближённое значение неверно: {1} ≈ {2}.";

// Roots. {1} the value as «x = 3», {2} the equation.
inline constexpr std::string_view kNotARoot = "{1} не является корнем уравнения {2}.";
// {1} the right denominator «2a = 4», {2} what was written.
inline constexpr std::string_view kFormulaHalfDenominator =
    "В знаменателе формулы корней стоит 2a, а не a.";
inline constexpr std::string_view kFormulaMinusB =
    "В числителе формулы корней стоит −b: знак b нужно изменить.";
inline constexpr std::string_view kOneRootAtZeroD =
    "При D = 0 уравнение имеет один корень: x = −b/(2a).";
inline constexpr std::string_view kNoRootsAtNegativeD = "При D < 0 уравнение не имеет корней.";
// Vieta's theorem. {1} the right sum, {2} the right product.
inline constexpr std::string_view kVietaWrong =
    "По теореме Виета для этого уравнения x₁ + x₂ = {1}, x₁ · x₂ = {2}.";
inline constexpr std::string_view kVietaNeedsReduced =
    "Теорема Виета в таком виде — для приведённого уравнения: сумма корней −b/a, произведение c/a.";

// The domain and the rejected roots. {1} the value «x = 2», {2} the denominator.
inline constexpr std::string_view kDomainMissing =
    "В ОДЗ не указано {1}: при этом значении знаменатель {2} обращается в нуль.";
inline constexpr std::string_view kDomainExtra =
    "{1} — лишнее условие: ни один знаменатель при этом значении не обращается в нуль.";
inline constexpr std::string_view kRejectedButFits =
    "{1} удовлетворяет условию, отбрасывать его нельзя.";
inline constexpr std::string_view kRejectedButInDomain =
    "{1} входит в ОДЗ, отбрасывать его нельзя.";
inline constexpr std::string_view kAcceptedButOutside =
    "{1} не входит в ОДЗ: при этом значении знаменатель {2} обращается в нуль.";
inline constexpr std::string_view kNotInRange =
    "{1} не удовлетворяет условию: уравнение {2} корней не имеет.";
inline constexpr std::string_view kSubstitutionDoesNotFit =
    "Уравнение нельзя записать через {1}: замена не подходит.";
// {1} the new letter, {2} what it stands for.
inline constexpr std::string_view kSubstitutionCondition =
    "Условие для {1}: {1} ≥ 0, так как {2} не может быть отрицательным.";
inline constexpr std::string_view kSubstitutedWrongly =
    "После замены уравнение должно быть равносильно {1}.";

// The answer. {1} the values.
inline constexpr std::string_view kAnswerMissesRoot = "В ответе нет корня {1}.";
inline constexpr std::string_view kAnswerMissesRoots = "В ответе нет корней {1}.";
inline constexpr std::string_view kAnswerExtraRoot =
    "{1} — не корень, его не должно быть в ответе.";
inline constexpr std::string_view kAnswerExtraRoots = "{1} — не корни, их не должно быть в ответе.";
// {1} the value, {2} the denominator.
inline constexpr std::string_view kAnswerOutsideDomain =
    "{1} не входит в ОДЗ: при этом значении знаменатель {2} обращается в нуль.";
inline constexpr std::string_view kAnswerSetWrong = "Ответ не совпадает с решением: {1}.";
inline constexpr std::string_view kAnswerShouldBe = "должно быть {1}";
inline constexpr std::string_view kAnswerNotRead =
    "Ответ так не записывают: в нём должны быть корни, промежутки, «корней нет» или «x — любое "
    "число».";

// Lines that are not judged.
inline constexpr std::string_view kLineNotRead = "Строка не проверяется: {1}";

// Verdicts. {1} the line number, {2} the list of line numbers.
inline constexpr std::string_view kVerdictRight = "Решение верное.";
inline constexpr std::string_view kVerdictNoAnswer =
    "Все проверенные строки верны, но ответ не записан.";
inline constexpr std::string_view kVerdictSlipThenRight =
    "Ошибка в строке {1}; дальнейшие шаги выполнены верно с учётом ошибки.";
inline constexpr std::string_view kVerdictSlipNoAnswer =
    "Ошибка в строке {1}; дальнейшие шаги выполнены верно с учётом ошибки, но ответ не записан.";
inline constexpr std::string_view kVerdictWrong = "Ошибки в строках {1}.";
// One wrong line with no line checked after it: nothing follows to be called right.
inline constexpr std::string_view kVerdictLastSlip = "Ошибка в строке {1}.";
inline constexpr std::string_view kVerdictLastSlipNoAnswer =
    "Ошибка в строке {1}, и ответ не записан.";

}  // namespace morvela::texts
