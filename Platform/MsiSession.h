#pragma once
// One installing call of the Windows Installer stand-in: it takes the
// machine's installer, plays the message stream of the operation to the
// external UI handler on the calling thread (INITIALIZE, COMMONDATA, the
// actions before the script, script generation, execution with progress,
// the commit clean-up or a rollback, TERMINATE), answers to what the
// handler says, writes the log and updates the product database.

#include "Platform/MsiLogFile.h"
#include "Platform/MsiPackageReader.h"
#include "Platform/MsiPlan.h"
#include "Platform/MsiProductDatabase.h"
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"

#include <QLockFile>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

struct msiUiSnapshot_t {
    WinMsi::INSTALLUI_HANDLER handler = nullptr;
    DWORD filter = 0;
    void* context = nullptr;

    // A handler is set and its filter lets messages of this type through.
    bool takes(UINT type) const
    {
        return handler && (filter & (1u << ((type & WinMsi::INSTALLMESSAGE_TYPEMASK) >> 24)));
    }
};

struct msiLogSettings_t {
    DWORD mode = 0;
    QString path;
    DWORD attributes = 0;
};

class MsiSession
{
public:
    MsiSession(const msiUiSnapshot_t& ui, const msiLogSettings_t& log);
    ~MsiSession();
    MsiSession(const MsiSession&) = delete;
    MsiSession& operator=(const MsiSession&) = delete;

    UINT install(const QString& packagePath, const QString& commandLine);
    UINT configure(const QString& productCode, WinMsi::INSTALLSTATE state, const QString& commandLine);
    UINT reinstall(const QString& productCode, DWORD reinstallMode);
    UINT applyPatch(const QString& patchPath, const QString& commandLine);

    const MsiTestControl::journalEntry_t& journal() const { return m_journal; }

    // The marker file that shows a call waiting at a pause action.
    static QString pauseMarker(const QString& action);
    // The lock file that whoever installs on the machine holds (not yet taken).
    static std::unique_ptr<QLockFile> installerLock();

private:
    enum kind_t { KindInstall, KindRemove, KindRepair, KindPatch };
    enum outcome_t { Completed, Cancelled, Failed };
    using effect_t = std::function<outcome_t(const QString& action)>;

    // Playing (MsiSession.cpp).
    // Opens the log, takes the machine's installer and reads the command
    // line: 0, or the result with which the call has already ended.
    UINT begin(const QString& call, const QString& target, const QString& commandLine,
               QMap<QString, QString>* properties);
    UINT end(UINT result);
    int send(UINT type, const QString& text);
    // False (and the call is cancelled) for a cancel the run may still take.
    bool goesOn(int answer);
    bool progress(const QString& fields);
    bool report(quint64 ticks);
    bool actionStart(const msiPackage_t& package, const QString& action);
    outcome_t prompts(const QString& action);
    outcome_t prompt(const MsiTestControl::injectedMessage_t& message);
    void pauseAt(const QString& action);
    bool failsAt(const QString& action) const;
    void placeScript(const QStringList& preflight, const QList<msiPlanOperation_t>& operations);
    outcome_t runPreflight(const msiPackage_t& package, const effect_t& effect);
    outcome_t runScripts(const msiPackage_t& package, const QList<msiPlanOperation_t>& operations);
    void rollback(const msiPackage_t& package, quint64 done);
    void startMessages(const msiPackage_t& package, const QString& topAction);
    // The whole stream of one product; the effect of a preflight action may
    // still add operations.
    outcome_t play(const msiPackage_t& package, QList<msiPlanOperation_t>& operations, const effect_t& effect);
    // The closing messages; ends the call with its result.
    UINT conclude(outcome_t outcome);

    // The calls (MsiOperations.cpp).
    void useScript(const QMap<QString, QString>& properties, kind_t kind);
    void setProduct(const QMap<QString, QString>& packageProperties);
    void setProduct(const msiProduct_t& product);
    // begin() on a package file that must be readable: 0, or the result
    // with which the call has already ended.
    UINT beginOnPackage(const QString& call, const QString& packagePath, const QString& commandLine,
                        QMap<QString, QString>* properties, msiPackage_t* package, UINT openFailed);
    // The installed product the call works on: 0, or the call has ended.
    UINT findProduct(const QString& productCode, msiProduct_t* product);
    UINT removeProduct(const msiProduct_t& product, const msiPackage_t& package);
    // Repair, reconfiguration and patching: the product stays; record
    // changes its entry once the run has completed.
    UINT maintainProduct(const msiProduct_t& product, const msiPackage_t& package,
                         const std::function<void(msiProduct_t&)>& record);
    outcome_t removeRelated(const QStringList& productCodes);
    // The product's package: its cached copy (unless fromSource), else the
    // first source that holds it; *source gets that folder.
    bool findPackage(const msiProduct_t& product, bool fromSource, msiPackage_t* package, QString* source);
    QString cachePackage(const QString& path, const QString& suffix);
    // Writes the product database; false (and the call fails) when it
    // cannot. The files are deleted once the change is written.
    bool commit(const std::function<void(MsiProductDatabase::products_t&)>& change, const QStringList& obsoleteFiles);

    msiUiSnapshot_t m_ui;
    msiLogSettings_t m_logSettings;
    MsiLogFile m_log;
    std::unique_ptr<QLockFile> m_installerLock;
    MsiTestControl::journalEntry_t m_journal;

    kind_t m_kind = KindInstall;
    MsiTestControl::callScript_t m_script;
    QSet<int> m_playedPrompts;
    QString m_productName;
    QString m_productVersion;
    QString m_productLanguage;
    QString m_manufacturer;
    bool m_hasQueuedScript = false;
    bool m_scripted = true; // prompts, pauses and failures apply
    bool m_cancelled = false;
    bool m_executing = false;
    bool m_committing = false;
    bool m_rollingBack = false;
    quint64 m_executedTicks = 0;
    bool m_rebootNeeded = false;
    int m_failure = 0;
};
