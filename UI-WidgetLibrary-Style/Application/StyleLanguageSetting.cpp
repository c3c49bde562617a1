/*
 * Reads, writes and removes "Current Language" in the default QSettings store, each under one
 * mutex, and keeps the last known value in StyleCache tagged with the store's identity. read uses
 * the kept value only while the organisation and application names still match that tag; otherwise
 * it reads the store and keeps what it found. write and remove sync the store before updating the
 * kept value, and forget drops the kept value so that the next read goes to the store.
 */
#include "UI-WidgetLibrary-Style/Application/StyleLanguageSetting.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace StyleLanguageSetting {

namespace {

const QString kKey = QStringLiteral("Current Language");

// Keeps a read, a write or a removal and its remembering together.
QMutex g_mutex;

QString storeIdentity()
{
    // Another organisation or application name is another store.
    return QCoreApplication::organizationName() + QLatin1Char('\n') + QCoreApplication::organizationDomain()
        + QLatin1Char('\n') + QCoreApplication::applicationName();
}

void remember(bool present, const QString& code)
{
    StyleCache::Language language;
    language.store = storeIdentity();
    language.present = present;
    language.code = code;
    StyleCache::rememberLanguage(language);
}

} // namespace

bool read(QString* code)
{
    QMutexLocker lock(&g_mutex);
    StyleCache::Language language;
    // A missing key is kept as present false with an empty code, so a store without the key is
    // also read only once per identity. The caller must pass a non-null code.
    if (!StyleCache::rememberedLanguage(&language) || language.store != storeIdentity()) {
        const QSettings settings;
        language.present = settings.contains(kKey);
        language.code = language.present ? settings.value(kKey).toString() : QString();
        remember(language.present, language.code);
    }
    *code = language.code;
    return language.present;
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
    StyleCache::forgetLanguage();
}

} // namespace StyleLanguageSetting
