#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace flumox {

// Speaks a step to a screen reader, whatever has the focus: an invisible
// notification that is shown again with each text. Readers present a
// notification as it comes (Orca speaks it on its showing), once per showing,
// also when the words are the same as last time.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    const QString& LastSaid() const { return said_; }

signals:
    void Said(const QString& text);

private:
    QString said_;
};

// The notification's interface for the toolkit; installed once at start-up.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object);

}  // namespace flumox
