#include "Application/UI/UserNotice.h"

#include "CommonWidgets/Application/IxoMessageBox.h"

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
    runBox(parent, title, text, CIxoMessageBox::Ok);
}

void setPresenter(presenter_t presenter)
{
    currentPresenter() = std::move(presenter);
}

int runBox(QWidget* parent, const QString& title, const QString& text, CIxoMessageBox::StandardButtons buttons,
           CIxoMessageBox::StandardButton defaultButton, const std::function<void(CIxoMessageBox&)>& prepare)
{
    CIxoMessageBox box(CIxoMessageBox::Information, title, text, buttons, CIxoMessageBox::NoCheckBox, parent);
    box.setTextFormat(Qt::RichText);
    box.setTitleBarColor(CIxoDialog::Blue);
    if (defaultButton != CIxoMessageBox::NoButton)
        box.setDefault(defaultButton);
    if (prepare)
        prepare(box);
    return box.exec();
}

} // namespace UserNotice
