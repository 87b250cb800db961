/*
 * Supplies accessible interfaces for two kinds of panel widget. A DropDownList gets a combo-box
 * interface that reports the chosen entry as both its value and its text, and the QFrame named
 * FrMenu becomes a grouping. PanelAccessibleFactory matches on the class name and object name it
 * is given. It returns null for everything else, so other widgets keep the toolkit's interfaces.
 */
#include "ui/panel/panel_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>

#include "ui/panel/drop_down_list.h"

namespace flumox {
namespace {

// A closed list as a combo box whose text is the entry chosen: readers speak
// the name, the role and that text as the list's value. The open list is a
// window of its own with an interface of its own.
class DropDownListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        // Registers the list's currentIndexChanged(int) as a controlling signal, so whatever is
        // connected to it is reported as controlled by this list.
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text what) const override {
        switch (what) {
            case QAccessible::Name: return List()->accessibleName();
            case QAccessible::Value: return List()->currentText();
            default: return QAccessibleWidget::text(what);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the popup's view is visible, and collapsed is always its
        // opposite, so exactly one of the two is set.
        state.expanded = List()->view() && List()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString& action) override {
        // Both the show-menu action and the press action open the popup; other actions go to the
        // base class.
        if (action == showMenuAction() || action == pressAction()) List()->showPopup();
        else QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is added; every other interface type is the base class's to
        // answer.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: the entry chosen, read-only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    // No selection and no cursor: the text is read-only, so the setters below do nothing and the
    // cursor stays at 0.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString value = List()->currentText();
        // An end below 0 reads to the end of the text; otherwise the length is end - start, so
        // text(1, 3) of a current text "abcd" is "bc".
        return value.mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return int(List()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        // One attribute run covers the whole text, with no attributes in it.
        return {};
    }
};

}  // namespace

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
    // Objects that are not widgets are refused before either cast, since both casts below take the
    // object as a widget.
    if (!object || !object->isWidgetType()) return nullptr;
    // The class name comes from the meta-object, so it carries the namespace.
    if (className == QLatin1String("flumox::DropDownList"))
        return new DropDownListAccessible(static_cast<DropDownList*>(object));
    // Only the frame whose object name is FrMenu becomes a grouping; other plain frames keep their
    // default interface.
    if (className == QLatin1String("QFrame") && object->objectName() == QLatin1String("FrMenu"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    // Null lets the toolkit fall back on its other factories and its own interfaces.
    return nullptr;
}

}  // namespace flumox
