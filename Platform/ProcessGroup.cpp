#include "Platform/ProcessGroup.h"

#include <signal.h>
#include <unistd.h>

void ProcessGroup::setupChildProcess()
{
    // In the child, before the program runs: its own group, which its
    // children join.
    ::setpgid(0, 0);
}

void ProcessGroup::killAll()
{
    const qint64 pid = processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    kill();
    waitForFinished(-1);
}
