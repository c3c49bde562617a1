// Leaks one object from inside Qt's frames, as the first argument says:
// "slot" (a slot connected to QPushButton::clicked), "paint" (a paint
// event), "show" (a show event), or "none" (the same run without the leak).
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <cstdio>

namespace {

QString g_leakIn;

// Each leak keeps its pointer only in a local, so that nothing reaches the
// object at exit.
void leakInSlot()
{
    if (g_leakIn == QLatin1String("slot"))
        (void)new QObject;
}

class CLeakingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (g_leakIn == QLatin1String("paint"))
            (void)new QObject;
        QPushButton::paintEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        if (g_leakIn == QLatin1String("show"))
            (void)new QObject;
        QPushButton::showEvent(event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    g_leakIn = arguments.value(1);
    const QStringList places = {QStringLiteral("slot"), QStringLiteral("paint"), QStringLiteral("show"), QStringLiteral("none")};
    if (!places.contains(g_leakIn)) {
        std::fprintf(stderr, "usage: leak_on_purpose slot|paint|show|none\n");
        return 2;
    }

    CLeakingButton button(QStringLiteral("Leak"));
    QObject::connect(&button, &QPushButton::clicked, &leakInSlot);
    button.show();
    button.grab();
    button.click();
    return 0;
}
