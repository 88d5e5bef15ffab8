// The site link: a label with a normal and a hot look that reports clicks.
#pragma once

#include <QUrl>

#include "ui/form_label.h"

namespace morvela::ui {

class LinkLabel : public FormLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Sets the caption and sizes the label to it, keeping its top left corner.
    void SetCaption(const QString& caption);

    // Normal: navy, not underlined. Hot: orange red, underlined. Set on every call.
    void SetHot(bool hot);

  Q_SIGNALS:
    void clicked();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// What the label shows of an address: host and path, without the scheme and the final slash.
QString LinkCaption(const QUrl& address);

}  // namespace morvela::ui
