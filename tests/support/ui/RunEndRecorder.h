#pragma once
// Stands in for the end of the event loop while it lives: every quit and
// exit of the program is recorded, with its code, in the fake controller's
// call list ("ApplicationExit(code)"), so that a test sees its order
// against the controller's calls.

#include <QList>

class CRunEndRecorder
{
public:
    CRunEndRecorder();
    ~CRunEndRecorder();

    const QList<int>& exitCodes() const { return m_codes; }
    bool ended() const { return !m_codes.isEmpty(); }

private:
    QList<int> m_codes;
};
