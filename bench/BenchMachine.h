#pragma once
// A benchmark's stand-in machine and settings store, in a throw-away folder
// that lives as long as this object; made before the application object.
// Without a display named, the programs draw offscreen.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

class BenchMachine
{
public:
    BenchMachine()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("BRELT_MACHINE_ROOT", QFile::encodeName(m_folder.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

private:
    QTemporaryDir m_folder;
};
