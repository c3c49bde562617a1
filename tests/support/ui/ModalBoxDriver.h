#pragma once
// Answers the modal boxes a test provokes: when the next modal box opens,
// the driver reads its title, text and buttons and presses the button with
// the given text. A box without that button is rejected and the miss is
// recorded, so that the test fails instead of hanging. The details toggle of
// the information box ("Show details", "Hide details") is pressed like a
// button but leaves the box open: the next answer goes to the same box, so
// queue the closing answer after it. With screenshots asked for, each box
// answered is saved as "box-<n>".

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

struct modalBoxSeen_t {
    QString title;
    QString windowTitle;  // the window's own, as a task bar shows it
    QString text;       // every label's text, one per line
    QStringList buttons;  // in the box's order, mnemonics removed
    QString pressed;    // empty when the wanted button was missing
    QString defaultButton;  // the button Return presses, empty when none
    int titleBarColour = -1;  // of the library's message box, else -1
    QString details;    // of the information box, empty when it has none
    bool detailsShown = false;
    QSize size;         // of the box as it was read
};

class CModalBoxDriver : public QObject
{
    Q_OBJECT

public:
    CModalBoxDriver();
    ~CModalBoxDriver() override;

    // Answers the next box (queued after earlier answers) with this button.
    void answerNext(const QString& buttonText);
    // Boxes seen so far, in order.
    const QList<modalBoxSeen_t>& seen() const { return m_seen; }
    // Answers still waiting for their box.
    int pendingAnswers() const { return m_answers.size(); }
    // Spins the event loop until a box was answered or the time is up.
    bool waitForBox(int timeoutMs = 5000);
    // Called with each box the driver answers, open and laid out, before
    // its button is pressed (for pictures of the box in its place).
    void setBoxWatcher(std::function<void(QWidget* box)> watcher) { m_watcher = std::move(watcher); }

private:
    void poll();

    QTimer m_timer;
    QStringList m_answers;
    QList<modalBoxSeen_t> m_seen;
    QPointer<QWidget> m_lastBox;
    std::function<void(QWidget*)> m_watcher;
};
