#pragma once
// Turns the PROGRESS and ACTIONSTART messages of one Windows Installer call
// into positions on one scale: script generation fills the first tenth, the
// execution of the script the rest (with fixed points for a major upgrade
// that removes the old product in the same call), and a rollback after a
// cancel runs the position back to 0.

#include <QString>

#include <atomic>

// All fields start as in the reset state; INITIALIZE and TERMINATE reset them.
struct msiProgressState_t {
    quint32 range = 0;          // scale of the emitted positions: 10 times the first total
    quint32 total = 0;          // tick total of the last reset (times 10 after a script reset)
    qint32 position = 0;        // current position, signed
    qint32 ticksPerAction = 0;  // position step per action start
    bool useActionTicks = false;
    bool forward = true;        // direction of the last reset
    qint32 phase = -1;          // execution resets since the last script reset
    bool lastWasScript = false; // the last reset announced script generation
    bool executing = false;     // a script's execution is under way
    bool rollback = false;      // a backward reset arrived after a cancel
    bool upgrade = false;       // two script resets followed each other
};

// What one message asks the handler to emit.
struct msiProgressOutput_t {
    enum kind_t { None, Reset, Move };
    kind_t kind = None;
    quint32 value = 0; // the range (Reset) or the position (Move), within [0, range]
    bool forward = true;
};

// The fields of a PROGRESS text "1: t 2: n 3: n 4: n".
struct msiProgressFields_t {
    int type = 0;
    qint64 fields[3] = {0, 0, 0}; // fields 2, 3 and 4
};

class CMsiProgressTracker
{
public:
    // False when the text does not parse; the update is then skipped.
    static bool ParseFields(const QString& text, msiProgressFields_t* fields);

    // One PROGRESS message (type 0 reset, 1 action info, 2 report).
    msiProgressOutput_t OnProgress(const msiProgressFields_t& fields);
    msiProgressOutput_t OnActionStart();
    // INITIALIZE and TERMINATE; also clears the cancel mirror and halving.
    void Reset();

    // Reports count half (a patch); cleared by Reset.
    void SetHalve(bool halve) { m_halve.store(halve); }
    bool Halve() const { return m_halve.load(); }
    // The mirror of the handler's cancel flag.
    void SetCancelMirror(bool cancelled) { m_cancelMirror.store(cancelled); }
    bool CancelMirror() const { return m_cancelMirror.load(); }

    const msiProgressState_t& State() const { return m_state; }

private:
    msiProgressOutput_t OnReset(qint64 total, bool forward, bool script);
    void OnActionInfo(qint64 ticks, bool useActionTicks);
    msiProgressOutput_t OnReport(qint64 ticks);
    double ExecutionFactor() const;
    bool PassesUpgradeLimit(qint64 position) const;
    msiProgressOutput_t Move() const;
    void SetPosition(qint64 position);

    msiProgressState_t m_state;
    std::atomic<bool> m_halve{false};
    std::atomic<bool> m_cancelMirror{false};
};
