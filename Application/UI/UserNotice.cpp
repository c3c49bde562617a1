/*
 * Builds and runs the installer's modal message boxes. showError() hands its title and text to the
 * presenter stored with setPresenter(), if there is one. Otherwise it fills a box_t with the
 * defaults and passes it to runBox(), which applies the captions, the default button and the
 * caller's last adjustments before exec().
 */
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
    box_t box;
    box.title = title;
    box.text = text;
    runBox(parent, box);
}

void setPresenter(presenter_t presenter)
{
    currentPresenter() = std::move(presenter);
}

int runBox(QWidget* parent, const box_t& box, const std::function<void(CIxoMessageBox&)>& prepare)
{
    CIxoMessageBox shown(box.icon, box.title, box.text, box.buttons, CIxoMessageBox::NoCheckBox, parent);
    shown.setTextFormat(Qt::RichText);
    shown.setTitleBarColor(CIxoDialog::Blue);
    for (auto it = box.captions.constBegin(); it != box.captions.constEnd(); ++it)
        shown.setButtonText(it.key(), it.value());
    // NoButton leaves the box's own choice of default in place.
    if (box.defaultButton != CIxoMessageBox::NoButton)
        shown.setDefault(box.defaultButton);
    // Called after everything else is set, so it can override any of it.
    if (prepare)
        prepare(shown);
    return shown.exec();
}

} // namespace UserNotice
