#include "tests/support/ui/ModalBoxDriver.h"

#include "Application/UI/CInfoMessageBox.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

#include <algorithm>

namespace {

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

CModalBoxDriver::CModalBoxDriver()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &CModalBoxDriver::poll);
    m_timer.start();
}

CModalBoxDriver::~CModalBoxDriver() = default;

void CModalBoxDriver::answerNext(const QString& buttonText)
{
    m_answers.append(buttonText);
}

bool CModalBoxDriver::waitForBox(int timeoutMs)
{
    const int before = m_seen.size();
    QElapsedTimer clock;
    clock.start();
    while (m_seen.size() == before && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_seen.size() > before;
}

void CModalBoxDriver::poll()
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == m_lastBox || !box->isVisible() || m_answers.isEmpty())
        return;
    m_lastBox = box;
    // A toggle pressed before has changed what the box holds.
    if (box->layout())
        box->layout()->activate();
    // A box lays itself out once more after it is shown: read and picture
    // it as the user sees it. A box that closed meanwhile gets no answer.
    const QPointer<QWidget> open(box);
    for (int i = 0; i < 3 && open && open->isVisible(); ++i)
        QApplication::processEvents();
    if (!open || !open->isVisible())
        return;
    modalBoxSeen_t seen;
    seen.title = box->windowTitle();
    seen.windowTitle = box->windowTitle();
    seen.size = box->size();
    const QString answer = m_answers.takeFirst();
    QAbstractButton* wanted = nullptr;
    QList<QAbstractButton*> buttons;
    auto* infoBox = qobject_cast<CInfoMessageBox*>(box);
    if (infoBox) {
        // The toggle under the text, then the button row.
        seen.title = infoBox->title();
        seen.text = infoBox->text();
        seen.details = infoBox->details();
        seen.detailsShown = infoBox->areDetailsShown();
        seen.titleBarColour = infoBox->titleBarColor();
        buttons = {infoBox->extensionButton(), infoBox->okButton(), infoBox->cancelButton()};
    } else if (auto* messageBox = qobject_cast<CIxoMessageBox*>(box)) {
        // The message box's text is a rich-text view; its buttons sit in
        // one row, read left to right.
        seen.text = messageBox->text();
        seen.titleBarColour = messageBox->titleBarColor();
        buttons = messageBox->buttons();
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
        });
    } else {
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        // Boxes that carry rich text show it in a browser, not a label.
        for (QTextBrowser* browser : box->findChildren<QTextBrowser*>()) {
            if (!browser->toPlainText().isEmpty())
                texts.append(browser->toPlainText());
        }
        seen.text = texts.join(QLatin1Char('\n'));
        buttons = box->findChildren<QAbstractButton*>();
    }
    saveScreenshot(box, QStringLiteral("box-%1").arg(m_seen.size() + 1));
    if (m_watcher)
        m_watcher(box);
    for (QAbstractButton* button : buttons) {
        if (button->isHidden())
            continue;
        seen.buttons.append(plain(button->text()));
        auto* push = qobject_cast<QPushButton*>(button);
        if (push && push->isDefault())
            seen.defaultButton = plain(button->text());
        if (plain(button->text()) == answer)
            wanted = button;
    }
    if (wanted && infoBox && wanted == infoBox->extensionButton()) {
        seen.pressed = answer;
        m_seen.append(seen);
        // The box stays open: the next answer goes to it again.
        m_lastBox = nullptr;
        wanted->click();
        return;
    }
    if (wanted) {
        seen.pressed = answer;
        m_seen.append(seen);
        QMetaObject::invokeMethod(wanted, "click", Qt::QueuedConnection);
        return;
    }
    m_seen.append(seen);
    if (QDialog* dialog = qobject_cast<QDialog*>(box))
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    else
        box->close();
}
