/*
 * Reads the engine driver's error script and answers the engine's error questions from it. load()
 * reads a file as UTF-8 and hands the text to parse(). parse() turns each rule line into a rule_t,
 * in file order. answerFor() returns the answer of the first rule that matches a message.
 */
#include "tests/driver/program/CErrorScript.h"

#include "Platform/WinTypes.h"

#include <QFile>
#include <QStringList>

namespace {

// One answer word becomes an answer: "timeout" clears answered and leaves result at 0, a name from
// the table gives that constant, and any other word must be an integer. For example "7" gives 7,
// and "retry" fails. Named and numeric answers keep answered at its default of true.
bool readAnswer(const QString& word, errorAnswer_t& answer)
{
    static const struct {
        const char* name;
        int result;
    } kNames[] = {{"IDOK", IDOK},         {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT}, {"IDRETRY", IDRETRY},
                  {"IDIGNORE", IDIGNORE}, {"IDYES", IDYES},       {"IDNO", IDNO}};
    if (word == QLatin1String("timeout")) {
        answer.answered = false;
        return true;
    }
    for (const auto& name : kNames) {
        if (word == QLatin1String(name.name)) {
            answer.result = name.result;
            return true;
        }
    }
    bool ok = false;
    answer.result = word.toInt(&ok);
    return ok;
}

} // namespace

bool CErrorScript::load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the error script %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!parse(QString::fromUtf8(file.readAll()), error)) {
        // parse() already names the failing line, so only the path is put in front of its message.
        error = QStringLiteral("%1: %2").arg(path, error);
        return false;
    }
    return true;
}

bool CErrorScript::parse(const QString& text, QString& error)
{
    // Each parse replaces the rules of an earlier one.
    m_rules.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Counted from 1 over all lines, blank and comment lines included, so the number in the
        // message and in ruleLine matches the file.
        const int lineNumber = index + 1;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        rule_t rule;
        rule.answer.ruleLine = lineNumber;
        // A rule needs at least an answer word and a kind word.
        bool ok = words.size() >= 2 && readAnswer(words.at(0), rule.answer);
        if (ok && words.at(1) == QLatin1String("any")) {
            rule.kind = MATCH_ANY;
            // "any" takes nothing after it.
            ok = words.size() == 2;
        } else if (ok && words.at(1) == QLatin1String("id")) {
            rule.kind = MATCH_ID;
            ok = words.size() == 3;
            // "id" takes exactly one integer; a word that is not a number makes toInt clear ok.
            if (ok)
                rule.msgId = words.at(2).toInt(&ok);
        } else if (ok && words.at(1) == QLatin1String("text")) {
            rule.kind = MATCH_TEXT;
            // The pattern is the rest of the line, blanks inside included.
            const int start = line.indexOf(words.at(1), words.at(0).size()) + words.at(1).size();
            rule.pattern.setPattern(line.mid(start).trimmed());
            // A text rule needs a pattern word and a valid regular expression.
            ok = words.size() >= 3 && rule.pattern.isValid();
        } else {
            ok = false;
        }
        if (!ok) {
            error = QStringLiteral("line %1 is not a rule: %2").arg(lineNumber).arg(line);
            return false;
        }
        m_rules.append(rule);
    }
    return true;
}

// Rules are tried in file order, so an earlier "any" hides every later rule. With no match the
// default answer comes back: answered, result 0, ruleLine 0.
errorAnswer_t CErrorScript::answerFor(qint32 msgId, const QString& msgText) const
{
    for (const rule_t& rule : m_rules) {
        const bool matches = rule.kind == MATCH_ANY || (rule.kind == MATCH_ID && rule.msgId == msgId) ||
                             (rule.kind == MATCH_TEXT && rule.pattern.match(msgText).hasMatch());
        if (matches)
            return rule.answer;
    }
    return errorAnswer_t();
}
