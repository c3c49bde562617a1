#include "Application/UI/RunOutcome.h"

#include "Platform/WinTypes.h"

namespace {

// The Windows Installer code of a failure. The engine sends 0 when the user
// already saw the error, and its own message numbers (20000 and up) are no
// exit codes a script knows.
int failureCode(uint code)
{
    if (code == 0 || code >= 20000u)
        return int(ERROR_INSTALL_FAILURE);
    return int(code);
}

} // namespace

bool RunOutcome::isPartlyInstalled(const runOutcome_t& outcome)
{
    return outcome.ending == runOutcome_t::Failed && outcome.installation && outcome.mainProductInstalled;
}

int RunOutcome::exitCode(const runOutcome_t& outcome)
{
    // The check's own contract, whatever stopped it: 1 only for an update.
    if (outcome.updateCheck)
        return outcome.ending == runOutcome_t::UpdateChecked && outcome.updateFound ? 1 : 0;
    switch (outcome.ending) {
    case runOutcome_t::Succeeded:
        // An installation that installed nothing failed, as its result page
        // says.
        return outcome.installation && !outcome.installedAny ? int(ERROR_INSTALL_FAILURE) : 0;
    case runOutcome_t::Failed:
        // As a chain of packages counts one that is not vital.
        return isPartlyInstalled(outcome) ? 0 : failureCode(outcome.code);
    case runOutcome_t::NotStarted:
        return failureCode(outcome.code);
    case runOutcome_t::NoOperation:
    case runOutcome_t::Cancelled:
    case runOutcome_t::NewerInstalled:
    case runOutcome_t::UpdateChecked:
        break;
    }
    return 0;
}
