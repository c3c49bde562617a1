#pragma once
// The answers that the engine driver gives to the engine's error questions
// (errorInfo_t), read from a script of rules: by message id, by a pattern
// in the message text, or for any message. The first matching rule answers.

#include <QRegularExpression>
#include <QString>
#include <QVector>

struct errorAnswer_t {
    // False: never answered, the engine goes on after its wait.
    bool answered = true;
    int result = 0;
    // The script line of the rule; 0 when no rule matched.
    int ruleLine = 0;
};

class CErrorScript
{
public:
    // False with a message that names the line on a fault.
    bool load(const QString& path, QString& error);
    bool parse(const QString& text, QString& error);

    errorAnswer_t answerFor(qint32 msgId, const QString& msgText) const;

private:
    enum matchKind_t { MATCH_ID, MATCH_TEXT, MATCH_ANY };
    struct rule_t {
        matchKind_t kind = MATCH_ANY;
        qint32 msgId = 0;
        QRegularExpression pattern;
        errorAnswer_t answer;
    };

    QVector<rule_t> m_rules;
};
