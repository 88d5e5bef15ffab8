// What a screen reader finds on the notebook's page: the page as a document whose children are
// its lines, one each, named with the line as it is spoken («x₁ = (-3 - 7) / 4 = -2,5»); the
// graph is one child named as a picture.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace morvela::ui {

// The factory for QAccessible::installFactory: the interface of a PageView, null for the rest.
QAccessibleInterface* PageAccessibleFactory(const QString& className, QObject* object);

}  // namespace morvela::ui
