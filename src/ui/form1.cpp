/*
 * Runs the main window: three coefficient fields, Solve, Close and Factorize buttons, a site link
 * and the solution slots, all built from the Form1Controls table. The constructor creates the
 * controls, takes typed pointers to them, wires signals, sets the tab order, creates the
 * SolutionMenu and shows the empty sheet. RunSolve reads the three fields, hands them with state_
 * to SolveCommand and applies the outcome: zero-filled fields, warning boxes, then the new sheet
 * and menu entry. RunSolveThenFactorize solves first and then shows a Form2 built from
 * FactorizationText(state_). OpenTyped and OpenNotebook are the entry points RunProgram calls once
 * the window is shown.
 */
#include "ui/form1.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <string>
#include <variant>

#include "solver/factorization.h"
#include "solver/input_check.h"
#include "solver/number_text.h"
#include "solver/solve_command.h"
#include "solver/writeup/typed_equation.h"
#include "ui/accessibility.h"
#include "ui/colours.h"
#include "ui/form1_controls.h"
#include "ui/form2.h"
#include "ui/form_label.h"
#include "ui/link_label.h"
#include "ui/site_address.h"
#include "ui/solution_menu.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// Centres the whole frame, title bar included, in the primary screen's available area; with no
// primary screen the window stays where it is.
void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(texts::kProgramName));
    setWindowIcon(QIcon(QStringLiteral(":/morvela/morvela.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed, so the window cannot be resized and the twip layout always fits.
    setFixedSize(Twips(kForm1WidthTwips), Twips(kForm1HeightTwips));
    setPalette(FormPalette());
    setAutoFillBackground(true);
    setFont(MakeFont(FontKey::W));
    // Tracking delivers mouse moves with no button held, which is what lets mouseMoveEvent clear
    // the link highlight.
    setMouseTracking(true);

    // TakeControls must run before the connecting, the tab order, the SolutionMenu and ApplySheet,
    // all of which use the pointers it fills; the widgets outlive the local table because they are
    // children of this window.
    const CreatedControls controls = CreateControls(this, Form1Controls());
    TakeControls(controls);
    ConnectControls();
    SetFocusOrder();
    solutionMenu_ =
        new SolutionMenu(this, fields_, controls.Get<QWidget>(Id(Form1Control::InputFrame)),
                         controls.Get<QWidget>(Id(Form1Control::SeparatorShade)));
    DescribeControls(controls);

    // Load: the equation template, the link caption and the empty solution sheet.
    equationTemplate_->setText(QStringLiteral("ax") + FromUtf8(SquareMark) +
                               QStringLiteral("+ bx + c = 0"));
    link_->SetCaption(LinkCaption(QUrl(QString::fromUtf8(kSiteAddress))));
    link_->SetHot(false);
    // A default sheet sets every slot's caption and visibility and the Factorize button's state
    // from the solver's empty sheet.
    ApplySheet(SolutionSheet{});
    fields_[0]->setFocus();
    CentreOnScreen(this);
}

void Form1::TakeControls(const CreatedControls& controls) {
    using enum Form1Control;
    // The a, b, c order here is the order RunSolve reads the fields in.
    fields_ = {controls.Get<QLineEdit>(Id(FieldA)), controls.Get<QLineEdit>(Id(FieldB)),
               controls.Get<QLineEdit>(Id(FieldC))};
    equationTemplate_ = controls.Get<QLabel>(Id(EquationTemplate));
    solveButton_ = controls.Get<QPushButton>(Id(SolveButton));
    closeButton_ = controls.Get<QPushButton>(Id(CloseButton));
    factorButton_ = controls.Get<QPushButton>(Id(FactorButton));
    link_ = controls.Get<LinkLabel>(Id(SiteLink));
    // Every slot gets a widget pointer, but only label slots get a QLabel pointer; line slots
    // leave slotLabels_ null, which ApplySheet checks.
    for (const SlotRow& row : kSlotRows) {
        const auto i = static_cast<std::size_t>(row.slot);
        slots_[i] = controls.Get<QWidget>(Id(row.slot));
        if (row.kind == SlotKind::Label) {
            slotLabels_[i] = controls.Get<QLabel>(Id(row.slot));
        }
    }
}

void Form1::ConnectControls() {
    for (QLineEdit* field : fields_) {
        // A plain window has no default button that Enter presses: the fields press it.
        connect(field, &QLineEdit::returnPressed, solveButton_, &QPushButton::click);
    }
    connect(solveButton_, &QPushButton::clicked, this, &Form1::RunSolve);
    connect(factorButton_, &QPushButton::clicked, this, &Form1::RunSolveThenFactorize);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(link_, &LinkLabel::clicked, this, &Form1::OpenSite);
}

void Form1::SetFocusOrder() {
    // Tab runs a, b, c, Solve, Close, Factorize.
    const std::array<QWidget*, 6> order{fields_[0],   fields_[1],   fields_[2],
                                        solveButton_, closeButton_, factorButton_};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void Form1::RunSolve() {
    const std::array<std::string, 3> texts{fields_[0]->text().toStdString(),
                                           fields_[1]->text().toStdString(),
                                           fields_[2]->text().toStdString()};
    // state_ goes into SolveCommand and is what FactorizationText reads afterwards.
    SolveOutcome outcome = SolveCommand(state_, {texts[0], texts[1], texts[2]});
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Fields the outcome marks are set to 0 before any warning is shown.
        if (outcome.fillWithZero[i]) {
            fields_[i]->setText(QStringLiteral("0"));
        }
    }
    // Each message is its own modal box, shown one after another before the sheet changes.
    for (std::string_view message : outcome.messages) {
        ShowMessage(message);
    }
    // The sheet and the menu change only on a solved outcome; otherwise the previous solution
    // stays on screen.
    if (outcome.solved) {
        ApplySheet(outcome.solved->sheet);
        solutionMenu_->ShowSolved(std::move(*outcome.solved));
    }
}

void Form1::OpenTyped(const QString& equation) {
    const auto composed = writeup::ComposeTypedEquation(equation.toStdString());
    const auto* typed = std::get_if<writeup::TypedSolution>(&composed);
    // Only an equation that composes into field texts and passes CheckInput with no messages fills
    // the fields and is solved; otherwise the fields are left alone and nothing is shown. Either
    // way the notebook opens with the equation as given.
    if (typed != nullptr && typed->fieldTexts) {
        const std::array<std::string, 3>& texts = *typed->fieldTexts;
        const CheckResult check = CheckInput({texts[0], texts[1], texts[2]});
        if (check.passed && check.messages.empty()) {
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                fields_[i]->setText(QString::fromStdString(texts[i]));
            }
            RunSolve();
        }
    }
    solutionMenu_->OpenNotebook(equation);
}

void Form1::OpenNotebook() {
    solutionMenu_->OpenNotebookOnFields();
}

void Form1::RunSolveThenFactorize() {
    RunSolve();
    // Because RunSolve ran first, the factorization uses state_ as SolveCommand left it for the
    // current fields.
    auto* dialog = new Form2(QString::fromStdString(FactorizationText(state_)), this);
    // The dialog is freed when it closes, after exec returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deactivates this window. Platforms differ in when and in what order they report
    // the activation change, so the link returns to normal here rather than in an event handler.
    link_->SetHot(false);
    dialog->exec();
}

void Form1::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, FromUtf8(texts::kMessageTitle), FromUtf8(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void Form1::ApplySheet(const SolutionSheet& sheet) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const SlotState& cell = sheet.cells[i];
        if (slotLabels_[i] != nullptr) {
            slotLabels_[i]->setText(QString::fromStdString(cell.caption));
        }
        slots_[i]->setVisible(cell.visible);
    }
    // Factorize is usable only when the sheet allows it.
    factorButton_->setEnabled(sheet.factorEnabled);
    DescribeSheet(this, slots_, sheet);
}

void Form1::OpenSite() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kSiteAddress)));
}

// A move over the window's own area clears the link highlight; the event still goes on to QWidget.
void Form1::mouseMoveEvent(QMouseEvent* event) {
    link_->SetHot(false);
    QWidget::mouseMoveEvent(event);
}

}  // namespace morvela::ui
