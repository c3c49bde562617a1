#pragma once
// The style offered as a Qt style plug-in: Qt's style factory finds it by
// the key "IxoCommonStyle" and gets a Windows-layer style.

#include <QStylePlugin>

class CIxoCommonStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "StylePlugin.json")

public:
    QStringList keys() const;
    // A new style for "ixocommonstyle" in any letter case, else null; the caller owns it.
    QStyle* create(const QString& key) override;
};

// The plug-in entry points by name: the one plug-in object, and the
// plug-in's build description.
extern "C" Q_DECL_EXPORT QObject* qt_plugin_instance();
extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data();
