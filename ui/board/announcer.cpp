/*
 * A zero-size widget that a screen reader hears without it taking focus. Say keeps the text and
 * raises a show event, and the factory's notification-role interface answers its name with that
 * kept text.
 */
#include "ui/board/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace flumox {
namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text what) const override {
        // Only the name carries the words; every other text kind is empty.
        return what == QAccessible::Name ? static_cast<Announcer*>(widget())->LastSaid() : QString();
    }
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
}

void Announcer::Say(const QString& text) {
    // Empty text is dropped before anything changes, so the last words stay and no event or signal
    // goes out.
    if (text.isEmpty()) return;
    // Stored before the event, so the name a reader fetches in answer is already the new text.
    said_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Said(text);
}

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("flumox::Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

}  // namespace flumox
