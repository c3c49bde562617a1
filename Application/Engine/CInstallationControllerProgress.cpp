// Overall progress of an operation. The steps marked below are filled by
// the work on the overall progress and its tickers.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::progressReset(uint /*range*/)
{
    // Step for the overall progress: a new item range.
}

void CInstallationController::progress(uint /*position*/, bool /*monotonic*/)
{
    // Step for the overall progress: a position on the overall scale.
}

void CInstallationController::pkgHandlerProgress(uint /*position*/, bool /*monotonic*/)
{
    // Step for the overall progress: real progress of a package.
}

void CInstallationController::caProgressEvent()
{
    // Step for the overall progress: one second of a custom action.
}

void CInstallationController::pkgDummyProgressEvent()
{
    // Step for the overall progress: one dummy step of a silent package.
}
