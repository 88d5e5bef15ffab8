/*
 * A dialog that builds a worksheet from chosen task kinds. Spin boxes per kind, a variant count, a
 * roots kind, a solutions box and a numeric code feed Chosen and Code. Each change of choice saves
 * the choices and redraws a preview of the first variant's first page; a change of code only
 * redraws. Save PDF and Print are enabled only when that preview could be made, and they build the
 * whole sheet, with every variant, before writing or printing it.
 */
#include "notebook/worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <variant>

#include "notebook/page_choices.h"
#include "notebook/page_files.h"
#include "notebook/writeup_page.h"
#include "solver/worksheet/sheet_text.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// The preview's width on the screen: a page a third of its printed size.
constexpr int kPreviewWidth = 280;
// A code short enough to copy from the sheet by hand.
constexpr std::uint32_t kCodes = 1000000;

QString Text(std::string_view text) {
    return FromUtf8(text);
}

// The first printed page as the PDF has it: A4 inside the PDF's margins, on plain paper.
QImage PagePicture(const writeup::WorkedSolution& page) {
    // At 96 dpi an A4 page is about 794 pixels wide, which the last step scales down to
    // kPreviewWidth.
    constexpr int kDpi = 96;
    const QPageLayout layout = PdfPageLayout();
    const QRect full = layout.fullRectPixels(kDpi);
    const QRect paint = layout.paintRectPixels(kDpi);
    QImage image(full.size(), QImage::Format_RGB32);
    // 96 / 0.0254 is about 3779 dots per metre, so the image's logical DPI reads as 96. The page
    // geometry takes its millimetre from that, giving a 5 mm cell of about 18.9 pixels.
    image.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
    // The margins outside the paint rectangle stay this white; the page painter fills only the
    // rectangle it is given.
    image.fill(Qt::white);
    {
        // Scoped so the painter finishes with the image before it is scaled.
        QPainter painter(&image);
        // Moves the origin to the printable area's corner, so the page rectangle can start at (0,
        // 0).
        painter.translate(paint.topLeft());
        PaintWorkedPage(page, 0, painter, QRectF(QPointF(0, 0), QSizeF(paint.size())), {},
                        Paper::Plain);
    }
    return image.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation);
}

}  // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(Text(texts::kWorksheetTitle));
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildChoices());
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("WorksheetPreview"));
    preview_->setAccessibleName(Text(texts::kDescribeWorksheetPreview));
    preview_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(preview_);
    scroll->setWidgetResizable(true);
    // The scroll area is kept 24 pixels wider than the preview picture.
    scroll->setMinimumWidth(kPreviewWidth + 24);
    columns->addWidget(scroll, 1);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("WorksheetMessage"));
    message_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(message_);
    layout->addWidget(BuildButtons());
    // Last, because Apply ends in ShowPreview, which uses the message label, both buttons and the
    // preview, all made above.
    Apply(RememberedWorksheet());
}

QWidget* WorksheetDialog::BuildChoices() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->addRow(new QLabel(Text(texts::kWorksheetKinds), box));
    // One spin box per row of kKinds, in table order. Apply and Chosen rely on counts_[i] standing
    // for kKinds[i].
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        auto* count = new QSpinBox(box);
        count->setObjectName(QStringLiteral("WorksheetCount_") + Text(row.name));
        // Each kind alone may go up to the per-variant limit; ShowPreview checks the sum across
        // kinds.
        count->setRange(0, static_cast<int>(worksheet::kMaxTasksPerVariant));
        count->setToolTip(Text(row.builds));
        count->setAccessibleName(Text(row.title));
        form->addRow(Text(row.title), count);
        counts_.push_back(count);
        connect(count, &QSpinBox::valueChanged, this, &WorksheetDialog::Changed);
    }
    variants_ = new QSpinBox(box);
    variants_->setObjectName(QStringLiteral("WorksheetVariants"));
    variants_->setRange(1, static_cast<int>(worksheet::kMaxVariants));
    form->addRow(Text(texts::kWorksheetVariants), variants_);
    roots_ = new QComboBox(box);
    roots_->setObjectName(QStringLiteral("WorksheetRoots"));
    for (const worksheet::RootsRow& row : worksheet::kRootsKinds) {
        roots_->addItem(Text(row.description));
    }
    form->addRow(Text(texts::kWorksheetRoots), roots_);
    solutions_ = new QCheckBox(Text(texts::kWorksheetSolutions), box);
    solutions_->setObjectName(QStringLiteral("WorksheetSolutions"));
    form->addRow(solutions_);
    code_ = new QLineEdit(box);
    code_->setObjectName(QStringLiteral("WorksheetCode"));
    // The validator lets the field be empty while typing, and 19 digits can exceed 64 bits; Code
    // reads both cases as 0.
    code_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), code_));
    // A starting code from 0 to 999999, drawn anew each time the dialog is built.
    code_->setText(QString::number(QRandomGenerator::global()->bounded(kCodes)));
    auto* newCode = new QPushButton(Text(texts::kWorksheetNewCode), box);
    newCode->setObjectName(QStringLiteral("WorksheetNewCode"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_);
    codeRow->addWidget(newCode);
    form->addRow(Text(texts::kWorksheetCode), codeRow);
    connect(variants_, &QSpinBox::valueChanged, this, &WorksheetDialog::Changed);
    connect(roots_, &QComboBox::currentIndexChanged, this, &WorksheetDialog::Changed);
    connect(solutions_, &QCheckBox::toggled, this, &WorksheetDialog::Changed);
    // The code is not among the saved choices, so changing it only redraws the preview.
    connect(code_, &QLineEdit::textChanged, this, &WorksheetDialog::ShowPreview);
    connect(newCode, &QPushButton::clicked, this, [this] {
        // setText fires textChanged, so a new code also redraws the preview.
        code_->setText(QString::number(QRandomGenerator::global()->bounded(kCodes)));
    });
    return box;
}

QWidget* WorksheetDialog::BuildButtons() {
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    save_ = new QPushButton(Text(texts::kWorksheetSavePdf), row);
    save_->setObjectName(QStringLiteral("WorksheetSavePdf"));
    print_ = new QPushButton(Text(texts::kWorksheetPrint), row);
    print_->setObjectName(QStringLiteral("WorksheetPrint"));
    auto* close = new QPushButton(Text(texts::kWorksheetClose), row);
    close->setObjectName(QStringLiteral("WorksheetClose"));
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addWidget(close);
    connect(save_, &QPushButton::clicked, this, &WorksheetDialog::SavePdf);
    connect(print_, &QPushButton::clicked, this, &WorksheetDialog::Print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void WorksheetDialog::Apply(const WorksheetChoices& choices) {
    // Blocked so that setting each widget does not call Changed, which would save half-applied
    // choices and redraw many times. A single ShowPreview at the end does the redraw. The blockers
    // lift when Apply returns.
    const QSignalBlocker blockVariants(variants_);
    const QSignalBlocker blockRoots(roots_);
    const QSignalBlocker blockSolutions(solutions_);
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const QSignalBlocker block(counts_[i]);
        // Reset to 0 first, so kinds absent from choices end up cleared. If a kind is listed
        // twice, its last count wins.
        counts_[i]->setValue(0);
        for (const worksheet::KindCount& counted : choices.kinds) {
            if (counted.kind == worksheet::kKinds[i].kind) {
                counts_[i]->setValue(static_cast<int>(counted.count));
            }
        }
    }
    variants_->setValue(static_cast<int>(choices.variants));
    // If no row matches, the combo box keeps its current index.
    for (std::size_t i = 0; i < worksheet::kRootsKinds.size(); ++i) {
        if (worksheet::kRootsKinds[i].roots == choices.roots) {
            roots_->setCurrentIndex(static_cast<int>(i));
        }
    }
    solutions_->setChecked(choices.solutions);
    ShowPreview();
}

WorksheetChoices WorksheetDialog::Chosen() const {
    WorksheetChoices choices;
    // Emptied before filling, so only kinds with a positive count appear, in kKinds order.
    choices.kinds.clear();
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        if (counts_[i]->value() > 0) {
            choices.kinds.push_back(
                {worksheet::kKinds[i].kind, static_cast<std::size_t>(counts_[i]->value())});
        }
    }
    choices.variants = static_cast<std::size_t>(variants_->value());
    choices.roots =
        worksheet::kRootsKinds[static_cast<std::size_t>(std::max(0, roots_->currentIndex()))].roots;
    choices.solutions = solutions_->isChecked();
    return choices;
}

std::uint64_t WorksheetDialog::Code() const {
    // Empty text, or a number that does not fit in 64 bits, reads as 0.
    return code_->text().toULongLong();
}

void WorksheetDialog::Changed() {
    // The choices are saved before the redraw, so they are kept even when the preview fails.
    RememberWorksheet(Chosen());
    ShowPreview();
}

void WorksheetDialog::ShowPreview() {
    const WorksheetChoices choices = Chosen();
    std::size_t tasks = 0;
    // The total task count across kinds: 3 of one kind and 4 of another gives 7. It must lie in
    // 1..kMaxTasksPerVariant.
    for (const worksheet::KindCount& counted : choices.kinds) {
        tasks += counted.count;
    }
    QString fault;
    std::optional<worksheet::Sheet> first;
    if (tasks == 0) {
        fault = Text(texts::kWorksheetNoKinds);
    } else if (tasks > worksheet::kMaxTasksPerVariant) {
        fault = Text(texts::kWorksheetTooMany).arg(worksheet::kMaxTasksPerVariant);
    } else {
        // The whole sheet begins with this variant: it is made first, from the same code.
        auto made = worksheet::MakeSheet({choices.kinds, 1, Code(), choices.roots});
        if (auto* sheet = std::get_if<worksheet::Sheet>(&made)) {
            first = std::move(*sheet);
        } else {
            // MakeSheet gives either a sheet or a message, and the message is shown in place of a
            // preview.
            fault = QString::fromStdString(std::get<std::string>(made));
        }
    }
    message_->setText(fault);
    // The message line is hidden when there is nothing to say.
    message_->setVisible(!fault.isEmpty());
    // This is a check on one variant only. With more variants WholeSheet can still fail, and it
    // then warns.
    save_->setEnabled(first.has_value());
    print_->setEnabled(first.has_value());
    preview_->setPixmap(
        first ? QPixmap::fromImage(PagePicture(worksheet::SheetPages(*first, false).front()))
              : QPixmap());
}

// Builds every chosen variant from the current code. On failure it shows MakeSheet's message in a
// warning box and gives nothing.
std::optional<worksheet::Sheet> WorksheetDialog::WholeSheet() {
    const WorksheetChoices choices = Chosen();
    auto made = worksheet::MakeSheet({choices.kinds, choices.variants, Code(), choices.roots});
    if (auto* sheet = std::get_if<worksheet::Sheet>(&made)) {
        return std::move(*sheet);
    }
    QMessageBox box(QMessageBox::Warning, Text(texts::kMessageTitle),
                    QString::fromStdString(std::get<std::string>(made)), QMessageBox::Ok, this);
    box.exec();
    return std::nullopt;
}

void WorksheetDialog::SavePdf() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveWorksheetDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Text(texts::kPdfFilter));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(SaveFolder());
    dialog.selectFile(Text(texts::kWorksheetFileName));
    // Nothing happens on cancel or when no file was picked.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    // The folder is remembered before the sheet is built, so it is kept even if building fails.
    RememberSaveFolder(path);
    const std::optional<worksheet::Sheet> sheet = WholeSheet();
    if (!sheet) {
        return;
    }
    // The solutions box is read as it stands now, not from the saved settings.
    if (!WriteDocumentsFile(worksheet::SheetPages(*sheet, solutions_->isChecked()), PageFormat::Pdf,
                            path)) {
        QMessageBox box(QMessageBox::Warning, Text(texts::kMessageTitle),
                        Text(texts::kCannotWrite).arg(path), QMessageBox::Ok, this);
        box.exec();
    }
}

void WorksheetDialog::Print() {
    const std::optional<worksheet::Sheet> sheet = WholeSheet();
    if (!sheet) {
        return;
    }
    const std::vector<writeup::WorkedSolution> pages =
        worksheet::SheetPages(*sheet, solutions_->isChecked());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Text(texts::kWorksheetTitle));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // pages lives until this method returns, after the modal preview has closed, so the reference
    // capture covers every paintRequested. Each document starts on a fresh page of plain paper.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&pages](QPrinter* target) { PrintWorkedDocuments(pages, *target, Paper::Plain); });
    preview.exec();
}

}  // namespace morvela::ui
