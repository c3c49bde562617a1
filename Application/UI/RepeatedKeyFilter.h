#pragma once
// The keys that press buttons - Return, Enter, Escape and Space - act once
// for each deliberate press, anywhere in the program: the repeats of a key
// held down are dropped, and so is a second Return or Enter that follows
// the last one within half the double-click time, as the wizard's buttons
// drop a second click. The time between two presses is that of the presses
// themselves, not of when a busy program gets to them.

#include <QObject>

class CRepeatedKeyFilter : public QObject
{
public:
    // Filters the application's events while it lives.
    explicit CRepeatedKeyFilter(QObject* parent = nullptr);
    ~CRepeatedKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // When the last Return or Enter that was let through was pressed, in
    // the window system's milliseconds; 0 for none.
    ulong m_lastPress = 0;
    // The key last released and when, in the same milliseconds.
    int m_releasedKey = 0;
    ulong m_lastRelease = 0;
};
