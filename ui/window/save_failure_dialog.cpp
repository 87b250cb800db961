/*
 * Asks, in a modal warning box, whether to try a failed save again or close without saving. The
 * file and the reason are shown as selectable text.
 */
#include "ui/window/save_failure_dialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace flumox {

SaveFailureChoice AskAfterFailedSave(QWidget* parent, const QString& file, const QString& reason) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("SaveFailureDialog"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QObject::tr("Game Not Saved"));
    box.setText(QObject::tr("The game could not be saved."));
    box.setInformativeText(QObject::tr("File: %1\nReason: %2").arg(file, reason));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* tryAgain = box.addButton(QObject::tr("Try Again"), QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("TryAgain"));
    QPushButton* closeAnyway = box.addButton(QObject::tr("Close Without Saving"), QMessageBox::DestructiveRole);
    closeAnyway->setObjectName(QStringLiteral("CloseWithoutSaving"));
    // Enter picks Try Again; Esc picks Close Without Saving.
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(closeAnyway);
    box.exec();
    // Only a click on Try Again gives TryAgain. Every other way out, with no button clicked
    // included, counts as closing without saving.
    return box.clickedButton() == tryAgain ? SaveFailureChoice::TryAgain : SaveFailureChoice::CloseWithoutSaving;
}

}  // namespace flumox
