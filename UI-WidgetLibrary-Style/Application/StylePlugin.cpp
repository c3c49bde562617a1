/*
 * Offers the style to Qt's plug-in loader: one key, a Windows-layer style for that key, and the
 * two exported entry points the loader looks up by name.
 */
#include "UI-WidgetLibrary-Style/Application/StylePlugin.h"

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QPointer>

QStringList CIxoCommonStylePlugin::keys() const
{
    return {QStringLiteral("IxoCommonStyle")};
}

QStyle* CIxoCommonStylePlugin::create(const QString& key)
{
    // Lower-casing the key makes the match case-insensitive, so "IXOCOMMONSTYLE" also matches.
    if (key.toLower() != QLatin1String("ixocommonstyle"))
        return nullptr;
    // No files lie under this root: the images load as nothing.
    return new CIxoWindowsStyle(QStringLiteral(":/IxoCommonStyle/"));
}

QObject* qt_plugin_instance()
{
    // The QPointer becomes null if the plug-in object is deleted, so the next call makes a new one
    // instead of returning a dangling pointer.
    static QPointer<QObject> s_instance;
    if (!s_instance)
        s_instance = new CIxoCommonStylePlugin;
    return s_instance;
}

const char* qt_plugin_query_verification_data()
{
    // The same static text is returned on every call.
    static const char kVerification[] =
        "pattern=QT_PLUGIN_VERIFICATION_DATA\nversion=4.7.4\ndebug=true\nbuildkey=Windows msvc debug full-config";
    return kVerification;
}
