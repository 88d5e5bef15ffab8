/*
 * Builds a window's widgets from a table of control rows, each giving a kind, a container, a
 * position in twips, a font, two colours, a caption and flags. CreateControls walks the rows in
 * order, picks each row's parent (the window or a control listed earlier), makes the widget
 * through MakeControl and places it with Place, filing it under its id. After all rows exist it
 * restacks them so earlier rows cover later ones and buttons, frames and fields cover every label
 * and line. The returned CreatedControls keeps only the id-indexed widgets; Missing ends the
 * program with a message naming the id or the control's actual class.
 */
#include "ui/control_table.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "ui/form_label.h"
#include "ui/line_widget.h"
#include "ui/link_label.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// These three kinds are the ones lifted over every label and line in the second raising pass of
// CreateControls.
bool IsWindowed(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Frame || kind == ControlKind::Field;
}

// Fixed colours go into the widget's palette; system colours come from the window's palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, const Colour& colour) {
    if (colour.kind != Colour::Kind::Fixed) {
        return;
    }
    // The widget's current palette is copied and changed in one role, so the other roles keep what
    // the widget already had.
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(colour.rgb));
    widget->setPalette(palette);
}

QWidget* MakeButton(const ControlRow& row, QWidget* parent) {
    auto* button = new QPushButton(FromUtf8(row.text), parent);
    // A row without kTabStop still takes focus when clicked but is passed over by Tab.
    button->setFocusPolicy((row.flags & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    button->setAutoDefault(true);  // Enter presses the button that has the focus
    // Only a row flagged kDefaultButton becomes the default button.
    button->setDefault(row.flags & kDefaultButton);
    button->setEnabled(!(row.flags & kDisabled));
    SetColour(button, QPalette::Button, row.background);
    SetColour(button, QPalette::ButtonText, row.foreground);
    return button;
}

QWidget* MakeFrame(const ControlRow& row, QWidget* parent) {
    auto* frame = new QGroupBox(FromUtf8(row.text), parent);
    // The frame paints its own background, so a Fixed background colour set below is actually
    // drawn.
    frame->setAutoFillBackground(true);
    SetColour(frame, QPalette::Window, row.background);
    SetColour(frame, QPalette::WindowText, row.foreground);
    return frame;
}

QWidget* MakeField(const ControlRow& row, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    SetColour(field, QPalette::Base, row.background);
    SetColour(field, QPalette::Text, row.foreground);
    return field;
}

QWidget* MakeLabel(const ControlRow& row, QWidget* parent) {
    FormLabel* label =
        row.kind == ControlKind::Link ? new LinkLabel(parent) : new FormLabel(parent);
    // AlignTop is always added to the row's alignment, so captions start at the top edge of their
    // box.
    label->setAlignment(row.alignment | Qt::AlignTop);
    // A None background leaves the label unfilled and showing whatever lies beneath it; System and
    // Fixed backgrounds are painted.
    label->setAutoFillBackground(row.background.kind != Colour::Kind::None);
    SetColour(label, QPalette::Window, row.background);
    SetColour(label, QPalette::WindowText, row.foreground);
    // An empty caption leaves the label's text unset.
    if (!row.text.empty()) {
        label->setText(FromUtf8(row.text));
    }
    return label;
}

QWidget* MakeLine(const ControlRow& row, QWidget* parent) {
    // For lines the row's four numbers are two endpoints, not a rectangle: left and top are the
    // start, width and height the end, so RadicalTick runs from (660, 2760) to (600, 2640) twips.
    const QPoint from(Twips(row.left), Twips(row.top));
    const QPoint to(Twips(row.width), Twips(row.height));
    // The foreground is resolved against the parent's palette at creation time, so a System colour
    // is taken from that palette once.
    return new LineWidget(from, to, row.foreground.Resolve(parent->palette()), parent);
}

QWidget* MakeControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Button:
            return MakeButton(row, parent);
        case ControlKind::Frame:
            return MakeFrame(row, parent);
        case ControlKind::Field:
            return MakeField(row, parent);
        case ControlKind::Label:
        case ControlKind::Link:
            return MakeLabel(row, parent);
        case ControlKind::Line:
            return MakeLine(row, parent);
    }
    return nullptr;
}

void Place(QWidget* widget, const ControlRow& row) {
    widget->setObjectName(FromUtf8(row.name));
    // Line rows keep no geometry here because their numbers are endpoints, which were already
    // passed to the LineWidget.
    if (row.kind != ControlKind::Line) {
        widget->setGeometry(Twips(row.left), Twips(row.top), Twips(row.width), Twips(row.height));
    }
    // W is the font both forms set on the window itself, so W rows inherit it instead of getting
    // their own.
    if (row.font != FontKey::W) {
        widget->setFont(MakeFont(row.font));
    }
    widget->setHidden(row.flags & kHidden);
}

}  // namespace

void CreatedControls::Missing(ControlId id, const char* type) const {
    // An id past the end of the index, or a gap in it, counts as no control at all.
    const QWidget* widget = id < byId_.size() ? byId_[id] : nullptr;
    if (widget == nullptr) {
        qFatal("no control with id %zu", id);
    }
    qFatal("control %s is a %s, not a %s", qPrintable(widget->objectName()),
           widget->metaObject()->className(), type);
}

CreatedControls CreateControls(QWidget* window, std::span<const ControlRow> table) {
    std::vector<QWidget*> byId;
    std::vector<QWidget*> created;
    created.reserve(table.size());
    for (const ControlRow& row : table) {
        QWidget* parent = window;
        // A container must be the id of a row listed earlier; a later or unknown id stops the
        // program.
        if (row.container != kInWindow) {
            parent = row.container < byId.size() ? byId[row.container] : nullptr;
            if (parent == nullptr) {
                qFatal("control %.*s is in a frame not listed before it",
                       static_cast<int>(row.name.size()), row.name.data());
            }
        }
        QWidget* widget = MakeControl(row, parent);
        Place(widget, row);
        // Ids need not be consecutive or in table order: the index grows to fit and gaps stay
        // null.
        if (row.id >= byId.size()) {
            byId.resize(row.id + 1, nullptr);
        }
        // A duplicate id stops the program rather than overwriting the first control.
        if (byId[row.id] != nullptr) {
            qFatal("two controls with id %zu", row.id);
        }
        byId[row.id] = widget;
        created.push_back(widget);
    }
    // Raising from the last row to the first leaves the first on top, then the windowed controls
    // go over every label and line.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        (*it)->raise();
    }
    // Going backwards again keeps earlier rows on top within the buttons, frames and fields.
    for (std::size_t i = table.size(); i-- > 0;) {
        if (IsWindowed(table[i].kind)) {
            created[i]->raise();
        }
    }
    // The in-order list was needed only for stacking; only the id index is kept.
    return CreatedControls(std::move(byId));
}

}  // namespace morvela::ui
