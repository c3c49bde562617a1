// A small window for checking the X11 test tools: a line edit and a button;
// the button (or Return) prints the text and ends the program. With
// --key-times it first prints "key <server time in ms>" for each key the
// line edit was given.
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class KeyTimes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                std::printf("key %lu\n", key->timestamp());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe window"));
    auto* edit = new QLineEdit(&window);
    auto* done = new QPushButton(QStringLiteral("Done"), &window);
    done->setObjectName(QStringLiteral("done"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(done);
    if (QCoreApplication::arguments().contains(QStringLiteral("--key-times")))
        edit->installEventFilter(new KeyTimes(edit));
    const auto finish = [edit] {
        std::printf("%s\n", edit->text().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    };
    QObject::connect(done, &QPushButton::clicked, &application, finish);
    QObject::connect(edit, &QLineEdit::returnPressed, &application, finish);
    window.setFixedSize(300, 120);
    window.move(100, 100);
    window.show();
    return application.exec();
}
