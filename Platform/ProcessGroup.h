#pragma once
// A child process together with everything it starts, so that a tool that
// hangs can be ended whole: on Windows a job object holds them; here the
// child leads a process group of its own.

#include <QProcess>

class ProcessGroup : public QProcess
{
public:
    using QProcess::QProcess;

    // Ends the child and every process of its group that still runs, and
    // waits for the child.
    void killAll();

protected:
    void setupChildProcess() override;
};
