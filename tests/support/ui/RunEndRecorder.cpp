/*
 * While an instance lives, its exit handler keeps each exit code and notes it among the fake
 * controller's calls.
 */
#include "tests/support/ui/RunEndRecorder.h"

#include "Application/UI/ApplicationExit.h"
#include "tests/support/ui/FakeController.h"

CRunEndRecorder::CRunEndRecorder()
{
    ApplicationExit::setHandler([this](int code) {
        m_codes.append(code);
        FakeController::note(QStringLiteral("ApplicationExit(%1)").arg(code));
    });
}

CRunEndRecorder::~CRunEndRecorder()
{
    ApplicationExit::setHandler(ApplicationExit::handler_t());
}
