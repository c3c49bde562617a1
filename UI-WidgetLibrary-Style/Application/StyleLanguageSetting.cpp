#include "UI-WidgetLibrary-Style/Application/StyleLanguageSetting.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace StyleLanguageSetting {

namespace {

const QString kKey = QStringLiteral("Current Language");

struct Remembered {
    bool known = false;
    // The store's identity when it was read: another organisation or
    // application name is another store.
    QString identity;
    bool present = false;
    QString code;
};

QMutex g_mutex;
Remembered g_remembered;

QString storeIdentity()
{
    return QCoreApplication::organizationName() + QLatin1Char('\n') + QCoreApplication::organizationDomain()
        + QLatin1Char('\n') + QCoreApplication::applicationName();
}

void remember(bool present, const QString& code)
{
    g_remembered.known = true;
    g_remembered.identity = storeIdentity();
    g_remembered.present = present;
    g_remembered.code = code;
}

} // namespace

bool read(QString* code)
{
    QMutexLocker lock(&g_mutex);
    if (!g_remembered.known || g_remembered.identity != storeIdentity()) {
        const QSettings settings;
        const bool present = settings.contains(kKey);
        remember(present, present ? settings.value(kKey).toString() : QString());
    }
    *code = g_remembered.code;
    return g_remembered.present;
}

void write(const QString& code)
{
    QMutexLocker lock(&g_mutex);
    QSettings settings;
    settings.setValue(kKey, code);
    settings.sync();
    remember(true, code);
}

void remove()
{
    QMutexLocker lock(&g_mutex);
    QSettings settings;
    settings.remove(kKey);
    settings.sync();
    remember(false, QString());
}

void forget()
{
    QMutexLocker lock(&g_mutex);
    g_remembered = Remembered();
}

} // namespace StyleLanguageSetting
