#pragma once
// Test control of the Windows Installer stand-in. Only tests include this.
// A call plays a clean installation unless a script says otherwise: a
// script queued here, else the stand-in properties of the package (see
// Platform/README.md).

#include "Platform/MsiProductDatabase.h"
#include "Platform/WinTypes.h"

#include <QList>
#include <QString>

namespace MsiTestControl {

// One message played on top of a clean run.
struct injectedMessage_t {
    UINT type = 0;  // WinMsi::INSTALLMESSAGE_ERROR, _WARNING, _USER, _OUTOFDISKSPACE, _FILESINUSE, ...
    UINT style = 0; // MB_* bits, added to the type
    QString text;
    // The action during which it appears; empty: InstallValidate for
    // out-of-disk-space and files in use, else InstallFiles (RemoveFiles
    // in a removal).
    QString action;
    // IDRETRY answers after which the condition is gone.
    int retriesToClear = 1;
};

// What one call does beyond a clean run.
struct callScript_t {
    // The result; -1 gives what the run itself gives. 0, 3010 and 1641
    // complete the run; 1605, 1612, 1618, 1619, 1620, 1638 and 1639 end it
    // before any message; any other code fails it at failAction, with a
    // rollback.
    int result = -1;
    QString failAction; // empty: InstallFiles (RemoveFiles in a removal)
    QList<injectedMessage_t> messages;
    // The call waits before this action runs until releasePause().
    QString pauseAction;
};

// Forgets queued scripts, the journal and pauses, and frees the installer
// if setInstallerBusy held it. The product database stays.
void reset();

// The next installing call of this process plays this script instead of
// the package's stand-in properties. Scripts queue in order.
void queueScript(const callScript_t& script);

struct playedMessage_t {
    UINT type = 0;
    QString text;
    int answer = 0;
    bool delivered = false; // the external UI handler got it
};

struct journalEntry_t {
    QString call; // "MsiInstallProduct", "MsiConfigureProductEx", "MsiReinstallProduct", "MsiApplyPatch"
    QString target; // package path, product code or patch path
    QString commandLine;
    DWORD reinstallMode = 0;
    int installState = 0;
    DWORD logMode = 0;
    QString logFile;
    DWORD logAttributes = 0;
    UINT result = 0;
    QList<playedMessage_t> messages;
};

// The installing calls of this process that have ended, oldest first.
QList<journalEntry_t> journal();

// While busy, another installation holds the machine's installer and every
// installing call answers 1618.
void setInstallerBusy(bool busy);

// True once a call waits at the pause action (within the time-out).
bool waitForPause(const QString& action, int timeoutMs);
void releasePause(const QString& action);
// True once no installing call of this process runs.
bool waitForIdle(int timeoutMs);

// The internal UI level and the external UI handler's filter as set now.
DWORD internalUiLevel();
DWORD externalUiFilter();
// Hands one message to the registered external UI handler on this thread,
// as an installing call would (0 when the filter holds it back).
int deliverMessage(UINT messageType, const QString& message);

// The product database of the machine.
QList<msiProduct_t> installedProducts();
bool installedProduct(const QString& productCode, msiProduct_t* product);
// Records a product as installed (replacing one with the same code) or
// forgets it, without an installation.
bool addInstalledProduct(const msiProduct_t& product);
bool removeInstalledProduct(const QString& productCode);

} // namespace MsiTestControl
