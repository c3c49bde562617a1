/*
 * Turns Windows Installer progress messages into a position on a 0 to range scale. ParseFields
 * reads the "n: value" fields; OnProgress then acts on the type: a reset sets the scale or snaps
 * to the end of a phase, action info fixes the step taken at each action start, and a report moves
 * by its share of the current total. Script generation takes the first tenth of the scale (two
 * tenths when an upgrade runs two scripts), execution most of the rest, with fixed snap points per
 * phase. Every change is kept in m_state, and Reset clears it together with the m_halve and
 * m_cancelMirror flags.
 */
#include "Application/Engine/MsiProgressTracker.h"
#include "Shared/InstallerTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Positions stay 32-bit; values beyond are held at the limits instead of
// wrapping (a double outside the range must not be converted directly).
qint32 toInt32(double value)
{
    // NaN compares false with both limits, so std::clamp would pass it on to an undefined cast.
    if (std::isnan(value))
        return 0;
    const double low = std::numeric_limits<qint32>::min();
    const double high = std::numeric_limits<qint32>::max();
    // Truncates toward zero after clamping: 2.9 gives 2, -2.9 gives -2, 3e9 gives 2147483647.
    return static_cast<qint32>(std::trunc(std::clamp(value, low, high)));
}

quint32 toUInt32(qint64 value)
{
    // Negative ticks become 0; counts past 4294967295 are held there.
    return static_cast<quint32>(std::clamp<qint64>(value, 0, std::numeric_limits<quint32>::max()));
}

void trace(const char* text, qint64 value)
{
    InstallerTrace::write(QLatin1String(text) + QString::number(value));
}

} // namespace

bool CMsiProgressTracker::ParseFields(const QString& text, msiProgressFields_t* fields)
{
    *fields = msiProgressFields_t();
    const int length = text.size();
    int at = 0;
    for (;;) {
        if (at >= length)
            return false;
        const int field = text.at(at).digitValue();
        // Each field is a digit, a colon and a blank, then its value.
        const int valueStart = at + 3; // after "n: "
        if (field < 1 || field > 4 || valueStart > length)
            return false;
        if (field == 1) {
            // One decimal digit, then a blank or the end.
            if (valueStart >= length || !text.at(valueStart).isDigit()
                || (valueStart + 1 < length && text.at(valueStart + 1) != QLatin1Char(' ')))
                return false;
            // Example: "1: 2 2: 1500 " gives type 2 here and continues at index 5; field 2 runs
            // from index 8 to the blank at 12, giving 1500, and type 2 ends the parse.
            fields->type = text.at(valueStart).digitValue();
            at = valueStart + 2;
        } else {
            int end = text.indexOf(QLatin1Char(' '), valueStart);
            if (end < 0)
                end = length;
            // Field n lands in fields[n-2]; text that is not a number gives 0.
            fields->fields[field - 2] = text.mid(valueStart, end - valueStart).toLongLong();
            at = end + 1;
        }
        // Parsing stops at the last field the type uses: field 2 for types 2 and 3, field 3 for
        // type 1, field 4 otherwise; a text ending sooner fails.
        if ((field == 2 && (fields->type == 2 || fields->type == 3)) || (field == 3 && fields->type == 1) || field == 4)
            return true;
    }
}

void CMsiProgressTracker::Reset()
{
    m_state = msiProgressState_t();
    m_halve.store(false);
    m_cancelMirror.store(false);
}

msiProgressOutput_t CMsiProgressTracker::OnProgress(const msiProgressFields_t& fields)
{
    switch (fields.type) {
    case 0:
        // Field 3 equal to 0 means forward; field 4 equal to 1 marks a script reset.
        return OnReset(fields.fields[0], fields.fields[1] == 0, fields.fields[2] == 1);
    case 1:
        OnActionInfo(fields.fields[0], fields.fields[1] == 1);
        return msiProgressOutput_t();
    case 2:
        // Reports of zero or fewer ticks move nothing.
        return fields.fields[0] > 0 ? OnReport(fields.fields[0]) : msiProgressOutput_t();
    default:
        return msiProgressOutput_t();
    }
}

msiProgressOutput_t CMsiProgressTracker::OnReset(qint64 ticks, bool forward, bool script)
{
    msiProgressState_t& s = m_state;
    const quint32 total = toUInt32(ticks);
    msiProgressOutput_t output;
    // With the cancel mirror set, a backward reset turns into a rollback: the scale shrinks to the
    // current position, and later reports move by their full share of it.
    if (m_cancelMirror.load() && !forward) {
        s.total = total;
        s.rollback = true;
        s.range = toUInt32(s.position);
    } else if (script) {
        if (!s.lastWasScript) {
            // Example: a first script reset of 1000 ticks gives range and total 10000 at position
            // 0; script reports then add their ticks one for one, so the script fills the first
            // tenth.
            s.range = s.total = toUInt32(qint64(total) * 10);
            s.position = 0;
            output = {msiProgressOutput_t::Reset, s.range, forward};
            trace("Setting progress range: 0 to ", s.range);
        } else {
            // A second script reset in a row means an upgrade: the range stays, the position
            // resumes at the end of the first script.
            s.upgrade = true;
            InstallerTrace::write(QStringLiteral("Upgrade case notified."));
            s.total = toUInt32(qint64(total) * 10);
            s.position = toInt32(s.range / 10);
            output = {msiProgressOutput_t::Move, 0, forward};
            trace("Updating to first script end: ", s.position);
        }
        s.phase = 0;
    } else {
        if (s.phase < std::numeric_limits<qint32>::max())
            s.phase += 1;
        if (s.lastWasScript) {
            // With range 10000 this snaps to 1000 after one script, or 2000 after two.
            s.position = toInt32(s.upgrade ? 2.0 * (s.range / 10) : s.range / 10);
            trace(s.upgrade ? "Updating to scripts end: " : "Updating to script end: ", s.position);
            output = {msiProgressOutput_t::Move, 0, forward};
            s.executing = true;
        } else if (s.executing) {
            s.executing = false;
            if (!s.upgrade) {
                // With range 10000 the end of execution is 9500.
                s.position = toInt32(s.range * 0.95);
                trace("Updating to operation end: ", s.position);
            } else {
                s.executing = true;
                static const struct {
                    double factor;
                    const char* text;
                } kPhases[] = {
                    {0.2, "Updating to first operation end: "},
                    {0.55, "Updating to first operation clean up end: "},
                    {0.6, "Updating to second operation end: "},
                    {0.95, "Updating to second operation clean up end: "},
                };
                // The phase count picks the snap point: phase 2 with range 10000 gives 5500; a
                // count outside 1 to 4 goes back to 0.
                if (s.phase >= 1 && s.phase <= 4) {
                    s.position = toInt32(s.range * kPhases[s.phase - 1].factor);
                    trace(kPhases[s.phase - 1].text, s.position);
                } else {
                    s.position = 0;
                }
            }
        }
        s.total = total;
    }
    s.lastWasScript = script;
    s.forward = forward;
    if (output.kind == msiProgressOutput_t::Move)
        output.value = Move().value;
    return output;
}

double CMsiProgressTracker::ExecutionFactor() const
{
    const msiProgressState_t& s = m_state;
    if (!s.executing)
        return 0.05;
    if (!s.upgrade)
        return 0.85;
    // In an upgrade the cleanup phases 2 and 4 get 0.05 of the scale, the operation phases 0.35.
    return (s.phase == 2 || s.phase == 4) ? 0.05 : 0.35;
}

void CMsiProgressTracker::OnActionInfo(qint64 ticks, bool useActionTicks)
{
    msiProgressState_t& s = m_state;
    s.useActionTicks = useActionTicks;
    // Without a total there is no step to take.
    if (s.total == 0) {
        s.ticksPerAction = 0;
        return;
    }
    const double unsignedTicks = static_cast<quint32>(ticks);
    // Example: 100 ticks, total 1000, factor 0.85, range 10000 give 850 per action start.
    s.ticksPerAction = toInt32(unsignedTicks / s.total * ExecutionFactor() * s.range);
}

bool CMsiProgressTracker::PassesUpgradeLimit(qint64 position) const
{
    const msiProgressState_t& s = m_state;
    switch (s.phase) {
    // Each upgrade phase may not run past the snap point the next reset will set.
    case 1: return position > s.range * 0.55;
    case 2: return position > s.range * 0.6;
    case 3: return position > s.range * 0.95;
    case 4: return position > qint64(s.range);
    default: return false;
    }
}

msiProgressOutput_t CMsiProgressTracker::OnActionStart()
{
    msiProgressState_t& s = m_state;
    if (!s.useActionTicks || s.range == 0)
        return msiProgressOutput_t();
    const qint64 next = qint64(s.position) + (s.forward ? s.ticksPerAction : -qint64(s.ticksPerAction));
    if (s.upgrade && PassesUpgradeLimit(next))
        return msiProgressOutput_t();
    // A step that would leave the scale is dropped and the position stays.
    if (next < 0 || next > qint64(s.range))
        return msiProgressOutput_t();
    s.position = static_cast<qint32>(next);
    return Move();
}

msiProgressOutput_t CMsiProgressTracker::OnReport(qint64 ticks)
{
    msiProgressState_t& s = m_state;
    if (s.range == 0)
        return msiProgressOutput_t();
    if (s.lastWasScript) {
        // During script generation report ticks count one for one on the scale.
        SetPosition(qint64(s.position) + (s.forward ? ticks : -ticks));
        return Move();
    }
    // A report before any total has nothing to be a share of.
    if (s.total == 0)
        return msiProgressOutput_t();
    // With m_halve set only half the ticks count: 300 becomes 150.
    const quint32 counted = m_halve.load() ? static_cast<quint32>(ticks) >> 1 : static_cast<quint32>(ticks);
    const double share = double(counted) / s.total;
    double step = 0;
    if (s.rollback) {
        step = share * s.range;
    } else if (!s.executing || !s.upgrade) {
        step = share * ExecutionFactor() * s.range;
    } else {
        // A report above the total moves nothing; a step that passes the phase limit, does not
        // advance or leaves the scale is dropped.
        step = ticks > qint64(s.total) ? 0 : share * ExecutionFactor() * s.range;
        const qint64 advanced = qint64(s.position) + toInt32(step);
        if (PassesUpgradeLimit(advanced) || advanced <= s.position || advanced > qint64(s.range))
            return msiProgressOutput_t();
    }
    // The step is truncated before use, so 42.7 moves by 42.
    const qint64 truncated = toInt32(step);
    SetPosition(qint64(s.position) + (s.forward ? truncated : -truncated));
    return Move();
}

void CMsiProgressTracker::SetPosition(qint64 position)
{
    m_state.position = toInt32(double(position));
}

msiProgressOutput_t CMsiProgressTracker::Move() const
{
    // What is emitted stays on the scale: below 0 or past the range it
    // would wrap when sent unsigned.
    const qint64 emitted = std::clamp<qint64>(m_state.position, 0, m_state.range);
    return {msiProgressOutput_t::Move, static_cast<quint32>(emitted), m_state.forward};
}
