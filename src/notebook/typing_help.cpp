/*
 * Builds a tool window beside the notebook that lists typing rules, one per grid row, under a
 * wrapped lead text spanning both columns. A rule with an example gets a button in the second
 * column, which emits ExampleChosen with that example's text.
 */
#include "notebook/typing_help.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// Minimum width of each rule's label in average character widths, so a rule wraps near this length
// rather than being squeezed by the buttons.
constexpr int kRuleWidthChars = 56;

struct HelpRule {
    std::string_view rule;
    const char* example;  // in the line as typed; none for a rule without one
};

constexpr HelpRule kRules[] = {
    {texts::kHelpPowers, "x^2 - 5x + 6 = 0"},     {texts::kHelpProducts, "(x - 1)(x + 3) = 12"},
    {texts::kHelpFractions, "x^2/2 - x/3 = 1"},   {texts::kHelpRoots, nullptr},
    {texts::kHelpRelations, "x^2 - 4x + 3 <= 0"}, {texts::kHelpSeveral, nullptr},
};

}  // namespace

TypingHelp::TypingHelp(QWidget* notebook) : QWidget(notebook, Qt::Tool) {
    setObjectName(QStringLiteral("TypingHelp"));
    setWindowTitle(FromUtf8(texts::kTypingHelpTitle));
    auto* grid = new QGridLayout(this);
    auto* lead = new QLabel(FromUtf8(texts::kTypingHelpLead), this);
    lead->setWordWrap(true);
    grid->addWidget(lead, 0, 0, 1, 2);
    int row = 1;
    int examples = 0;
    for (const HelpRule& rule : kRules) {
        auto* said = new QLabel(FromUtf8(rule.rule), this);
        said->setWordWrap(true);
        said->setMinimumWidth(said->fontMetrics().averageCharWidth() * kRuleWidthChars);
        grid->addWidget(said, row, 0);
        if (rule.example != nullptr) {
            const QString example = QString::fromUtf8(rule.example);
            auto* button = new QPushButton(example, this);
            // Buttons are numbered from 1 in table order, counting only rules with examples: the
            // fourth button, HelpExample4, is the relations rule on grid row 5.
            button->setObjectName(QStringLiteral("HelpExample%1").arg(++examples));
            // Not auto-default, so focusing an example does not make it the button Enter presses.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this,
                    [this, example] { Q_EMIT ExampleChosen(example); });
            grid->addWidget(button, row, 1, Qt::AlignTop);
        }
        ++row;
    }
    // Column 0 takes the spare width, so the buttons keep their natural size.
    grid->setColumnStretch(0, 1);
}

}  // namespace morvela::ui
