#pragma once
// How a run came to its end, as the main window saw it, and the exit code
// a script reads from that: the one table of the codes (the README's "Exit
// codes" reads as exitCode()).

#include <QStringList>

struct runOutcome_t {
    enum ending_t {
        // No operation ended: the user left before one, a forced unpack
        // ended, a downloaded installer took over.
        NoOperation,
        Succeeded,
        Cancelled,
        Failed,
        // An initialisation error, a failed start-up check, or a start the
        // installer cannot go on from.
        NotStarted,
        // A newer version is installed already: nothing to do.
        NewerInstalled,
        // The silent web-update check answered.
        UpdateChecked,
    };

    ending_t ending = NoOperation;
    // The engine's code of the failure; 0 when it sent none.
    uint code = 0;
    // The operation installs products (packages or a patch).
    bool installation = false;
    // Succeeded: at least one product was installed.
    bool installedAny = false;
    // Failed: the main product was installed before the failure, and these
    // products were not.
    bool mainProductInstalled = false;
    QStringList notInstalled;
    // The run is the silent web-update check, which answers 0 or 1 only.
    bool updateCheck = false;
    bool updateFound = false;
};

namespace RunOutcome {

// The code the run ends with.
int exitCode(const runOutcome_t& outcome);

// An installation whose main product was installed and only a later part
// (an add-on) failed: the run follows the main product.
bool isPartlyInstalled(const runOutcome_t& outcome);

} // namespace RunOutcome
