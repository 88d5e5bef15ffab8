/*
 * Presents a PageView to screen readers as a document whose children are its lines.
 * PageAccessibleFactory gives each PageView a PageAccessible. That object creates a LineAccessible
 * for a line number the first time the number is asked for, registers it with QAccessible, keeps
 * its id and deletes it when the PageAccessible itself goes. A LineAccessible holds only a guarded
 * page pointer and a line number, and it asks the page for LineCount, LineText and LineRect on
 * every call. A line number beyond the page's current count is therefore reported as invalid, with
 * no text, an empty rectangle and the invisible state.
 */
#include "notebook/page_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "notebook/page_view.h"

namespace morvela::ui {
namespace {

// A line of the page: no object of its own, its text and place asked of the page each time.
class LineAccessible : public QAccessibleInterface {
  public:
    LineAccessible(PageView* page, int line) : page_(page), line_(line) {}

    // A QPointer goes null when its page is destroyed, so an interface that outlives the page
    // reports itself invalid.
    bool isValid() const override { return page_ != nullptr && line_ < page_->LineCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return page_ ? page_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(page_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? page_->LineText(line_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = page_->LineRect(line_);
        // LineRect is in the widget's coordinates, while assistive tools expect screen
        // coordinates, so the corner is mapped to global and the size is kept.
        return QRect(page_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid();
        return state;
    }

  private:
    QPointer<PageView> page_;
    int line_;
};

class PageAccessible : public QAccessibleWidget {
  public:
    explicit PageAccessible(PageView* page) : QAccessibleWidget(page, QAccessible::Document) {}
    ~PageAccessible() override {
        // These interfaces were made and registered by this object, so it removes them from
        // QAccessible's registry here.
        for (const auto& [line, id] : lines_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return Page()->LineCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // One interface per line number, kept while the page lives: the page's lines change
        // under it, and it asks the page for what they are now.
        auto found = lines_.find(index);
        if (found == lines_.end()) {
            auto* line = new LineAccessible(Page(), index);
            found = lines_.emplace(index, QAccessible::registerAccessibleInterface(line)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [line, id] : lines_) {
            if (QAccessible::accessibleInterface(id) == child) {
                // A line cached while the page was longer can now be past its count; it is then
                // reported as no child.
                return line < childCount() ? line : -1;
            }
        }
        return -1;
    }
    // x and y are in screen coordinates, as are the lines' rects. The search is linear and creates
    // an interface for each line it passes before the hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* line = child(i);
            if (line->rect().contains(x, y)) {
                return line;
            }
        }
        return nullptr;
    }

  private:
    PageView* Page() const { return static_cast<PageView*>(widget()); }

    // Mutable because the const child() fills this cache lazily.
    mutable std::map<int, QAccessible::Id> lines_;
};

}  // namespace

QAccessibleInterface* PageAccessibleFactory(const QString& /*className*/, QObject* object) {
    // For any object that is not a PageView this returns null, which leaves that object to Qt's
    // other factories.
    if (auto* page = qobject_cast<PageView*>(object)) {
        return new PageAccessible(page);
    }
    return nullptr;
}

}  // namespace morvela::ui
