/*
 * Asks for a file to save to through a replaceable function. A function-local static holds
 * whatever setAsker() stored, and ask() calls it when one is set. Otherwise ask() builds the
 * dialog with create(), runs it modally and answers its first selected file.
 */
#include "Application/UI/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace SaveFileDialog {

namespace {
asker_t& currentAsker()
{
    static asker_t asker;
    return asker;
}
} // namespace

QFileDialog* create(const QString& proposedFile, const QString& filter)
{
    auto* dialog = new QFileDialog(nullptr, QString(), QString(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QFileInfo proposed(proposedFile);
    dialog->setDirectory(proposed.absolutePath());
    dialog->selectFile(proposed.fileName());
    return dialog;
}

QString ask(const QString& proposedFile, const QString& filter)
{
    if (currentAsker())
        return currentAsker()(proposedFile, filter);
    // The owning pointer deletes the dialog on every return path, whether the user cancelled or
    // not.
    const std::unique_ptr<QFileDialog> dialog(create(proposedFile, filter));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

void setAsker(asker_t asker)
{
    currentAsker() = std::move(asker);
}

} // namespace SaveFileDialog
