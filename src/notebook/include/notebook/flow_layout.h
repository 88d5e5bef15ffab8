// A layout that puts its widgets in rows as wide as it is and starts a new row where the next one
// does not fit, so that a narrow window shows every switch and every command whole instead of
// cutting them or hiding them behind an overflow button. In columns, every item takes the widest
// one's width and they line up as a table; otherwise each keeps its own width.
#pragma once

#include <QLayout>
#include <QList>

namespace morvela::ui {

class FlowLayout : public QLayout {
  public:
    enum class Cells { Own, Columns };
    explicit FlowLayout(QWidget* parent, Cells cells = Cells::Own);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Lays the items out in rect, moving them only when `place`; returns the height used.
    int Arrange(const QRect& rect, bool place) const;
    int CellWidth() const;  // the widest item's, in columns

    QList<QLayoutItem*> items_;
    Cells cells_;
};

}  // namespace morvela::ui
