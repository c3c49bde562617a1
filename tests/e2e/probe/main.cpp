// A small window for checking the X11 test tools: a line edit and a button;
// the button (or Return) prints the text and ends the program.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe window"));
    auto* edit = new QLineEdit(&window);
    auto* done = new QPushButton(QStringLiteral("Done"), &window);
    done->setObjectName(QStringLiteral("done"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(done);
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
