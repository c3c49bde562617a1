#pragma once
// The engine driver's command line: its own options, the file it treats as
// the installer's own file, and the installer's options after it.

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The driver's exit codes. Whatever the engine reported, a run that ends
// on one of the end conditions exits with DRIVER_EXIT_END.
enum driverExitCode_t : int {
    DRIVER_EXIT_END = 0,
    DRIVER_EXIT_USAGE = 2,   // bad options, missing installer file, bad error script
    DRIVER_EXIT_FAILURE = 3, // the driver itself failed (the controller thread did not stop)
    DRIVER_EXIT_TIMEOUT = 4, // the guard time ran out before an end condition
};

struct driverOptions_t {
    bool help = false;
    // Absolute once main() checked it.
    QString installerFile;
    // Handed on unchanged, after the installer file, as the installer's
    // command line.
    QStringList installerArguments;
    // Start the offered operation; startType -1 chooses as the user
    // interface does for the offered type.
    bool start = false;
    int startType = -1;
    // -1: the language the user interface would choose.
    int languageId = -1;
    QMap<QString, QPair<bool, bool> > selection;
    // Web update on an offered operation: ask for the check, then download
    // what it found, then start the downloaded installer; or cancel the
    // download after so many milliseconds.
    bool checkUpdate = false;
    bool downloadUpdate = false;
    bool startUpdate = false;
    int cancelUpdateMs = -1;
    // A file of selection lines ("ID:I:U", # comments), read by main().
    QString selectionFile;
    // Cancel the started operation when this signal arrives, or when
    // installProgress reaches this value (-1: never).
    QString cancelOnSignal;
    int cancelAtProgress = -1;
    QString errorScript;
    int guardMs = 300000;
    // How long the engine waits for an error answer (the installer's 300 s).
    int answerWaitMs = 300000;
    // How long the controller thread may take to stop after the release.
    int quitWaitMs = 30000;
    // Play the progress and finish pages of a started operation: the
    // teasers at the start, at its end the statistics consent (answered
    // with consent), the removable-media flag and the autostart or
    // autolaunch of the installed programs.
    bool finish = false;
    bool consent = true;
    // Prints only every n-th installProgress line (the n-th, the 2n-th,
    // ...); 0 prints none of them. Long runs send thousands.
    int progressEvery = 1;
};

// arguments: the driver's command line without its program name. False
// with a message for the user on a fault.
bool parseDriverArguments(const QStringList& arguments, driverOptions_t& options, QString& error);

// Adds the selection lines of a file; false with a message naming the line.
bool loadSelectionFile(const QString& path, QMap<QString, QPair<bool, bool> >& selection, QString& error);

QString driverHelpText();
