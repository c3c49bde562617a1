#include "Application/UI/SaveFileDialog.h"

#include <QFileDialog>

namespace SaveFileDialog {

namespace {
asker_t& currentAsker()
{
    static asker_t asker;
    return asker;
}
} // namespace

QString ask(const QString& proposedFile, const QString& filter)
{
    if (currentAsker())
        return currentAsker()(proposedFile, filter);
    return QFileDialog::getSaveFileName(nullptr, QString(), proposedFile, filter);
}

void setAsker(asker_t asker)
{
    currentAsker() = std::move(asker);
}

} // namespace SaveFileDialog
