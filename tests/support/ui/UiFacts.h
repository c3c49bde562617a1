#pragma once
// The facts user-interface tests set for one test and get back afterwards:
// the installer file's age, the system's message texts, the links the
// program opens and the texts it writes to the debugger output. (The
// machine profile: MachineRootTest::setProfile; the save-file dialog:
// SaveFileDialog::setAsker.)

#include "Platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class CUiFacts
{
public:
    CUiFacts();
    ~CUiFacts();

    void setInstallerFileAge(qint64 seconds);
    void setSystemMessage(DWORD code, const QString& text);
    // Whether opening a link succeeds from now on (true at the start).
    void setUrlOpenSucceeds(bool succeeds) { m_bUrlOpenSucceeds = succeeds; }

    const QList<QUrl>& openedUrls() const { return m_openedUrls; }
    QStringList debuggerOutput() const;

private:
    QList<QUrl> m_openedUrls;
    bool m_bUrlOpenSucceeds = true;
};
