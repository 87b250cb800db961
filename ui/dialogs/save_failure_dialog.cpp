/*
 * Shows a modal warning that the game could not be saved, naming the file and the reason, and
 * returns whether the player chose to retry or to close without saving.
 */
#include "ui/dialogs/save_failure_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace flumox {

SaveFailureChoice AskAfterFailedSave(QWidget* parent, const QString& file, const QString& reason) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("SaveFailureDialog"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::translate("SaveFailureDialog", "Game Not Saved"));
    box.setText(QCoreApplication::translate("SaveFailureDialog", "The game could not be saved."));
    // The two-argument arg fills %1 with the file and %2 with the reason in one pass, so a % sign
    // inside the file name is not read as a placeholder.
    box.setInformativeText(QCoreApplication::translate("SaveFailureDialog", "File: %1\nReason: %2").arg(file, reason));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* tryAgain =
        box.addButton(QCoreApplication::translate("SaveFailureDialog", "Try Again"), QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("TryAgain"));
    QPushButton* closeAnyway = box.addButton(QCoreApplication::translate("SaveFailureDialog", "Close Without Saving"),
                                             QMessageBox::DestructiveRole);
    closeAnyway->setObjectName(QStringLiteral("CloseWithoutSaving"));
    box.setDefaultButton(tryAgain);
    // Esc and the title-bar close both count as a click on this button.
    box.setEscapeButton(closeAnyway);
    box.exec();
    // Any result other than Try Again, including a dismissal that sets no clicked button, maps to
    // CloseWithoutSaving.
    return box.clickedButton() == tryAgain ? SaveFailureChoice::TryAgain : SaveFailureChoice::CloseWithoutSaving;
}

}  // namespace flumox
