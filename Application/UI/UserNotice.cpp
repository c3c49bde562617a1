#include "Application/UI/UserNotice.h"

#include <QMessageBox>

namespace UserNotice {

namespace {
presenter_t& currentPresenter()
{
    static presenter_t presenter;
    return presenter;
}
} // namespace

void showError(QWidget* parent, const QString& title, const QString& text)
{
    if (currentPresenter()) {
        currentPresenter()(parent, title, text);
        return;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void setPresenter(presenter_t presenter)
{
    currentPresenter() = std::move(presenter);
}

} // namespace UserNotice
