#pragma once
// Plays the user interface's part for one installation run, without any
// window: owns the controller, prints each of its signals as a JSON line,
// answers the engine's error questions from a script, starts the offered
// operation when asked to, and ends the run when the controller has
// nothing more to say (the end conditions are listed in the help text).

#include "tests/driver/program/CErrorScript.h"
#include "tests/driver/program/CSignalRelay.h"
#include "tests/driver/program/DriverOptions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class CInstallationController;
class QIODevice;
struct errorInfo_t;

class CEngineDriver : public QObject
{
    Q_OBJECT

public:
    // output receives the JSON lines; it must outlive the driver.
    CEngineDriver(const driverOptions_t& options, const CErrorScript& script, QIODevice* output,
                  QObject* parent = nullptr);
    ~CEngineDriver() override;

    // Prints the start line, arms the guard and starts the controller.
    void start();
    // start() arms it; tests that emit the controller's signals themselves
    // arm it alone.
    void armGuard();

    // Null once the run ended and the controller was destroyed.
    CInstallationController* controller() const;

    bool isFinished() const;
    int exitCode() const;
    // The controller thread did not stop in time: the controller could not
    // be destroyed, and the process should end without waiting for it.
    bool isControllerStuck() const;

signals:
    void finished(int exitCode);

private:
    void onSignal(const QMetaMethod& signal, void** arguments);
    // False for the installProgress lines that --progress-every leaves out.
    bool isPrinted(const QString& signalName);
    void onOperationType(int type);
    // The web-update steps the options ask for; true when the signal was one.
    bool onWebUpdateSignal(const QString& name, void** arguments);
    // The requests the user interface makes when it builds its wizard.
    void askWizardQuestions(int offeredType);
    // The disk-space pre-check of an installation; false stops the start.
    bool checkDiskSpace(int offeredType);
    void relayLanguage(uint languageId);
    void cancelIfAsked(const QString& signalName, void** arguments);
    void writeResults();
    // The progress page's teasers and the finish page's requests.
    void writeTeasers();
    void finishWizard();
    void startOperation(int offeredType);
    void setLanguageForStart(int offeredType);
    void answerError(errorInfo_t* info);

    // An end condition was reached: release the controller; the end line
    // follows once its thread stopped.
    void endRun(const QJsonObject& endLine, int exitCode);
    void onGuardTimeout();
    void onControllerStopped();
    void onQuitTimeout();

    void writeLine(const QJsonObject& object);
    void writeCall(const QString& name, const QJsonArray& arguments = QJsonArray(),
                   const QJsonValue& result = QJsonValue(QJsonValue::Undefined),
                   const QJsonObject& out = QJsonObject());

    const driverOptions_t m_options;
    const CErrorScript m_script;
    QIODevice* const m_output;
    std::unique_ptr<CInstallationController> m_controller;
    CSignalRelay m_relay;
    QTimer m_guard;
    QTimer m_quitGuard;

    // installProgress signals seen, for --progress-every.
    qint64 m_progressSignals = 0;
    bool m_bOperationStarted = false;
    bool m_bCancelSent = false;
    bool m_bCheckingWebUpdate = false;
    bool m_bWebUpdateAsked = false;
    bool m_bEnding = false;
    bool m_bFinished = false;
    bool m_bStuck = false;
    QJsonObject m_endLine;
    int m_exitCode = DRIVER_EXIT_END;
};
