#pragma once
// Questions about Windows and languages: 64-bit editions, the system
// language, language-file codes and English names, version cutting and
// direction marks.

#include <QMap>
#include <QObject>
#include <QString>

class CInstallerUtils : public QObject
{
    Q_OBJECT

public:
    CInstallerUtils();
    ~CInstallerUtils() override;

    // The payload's file suffix for a language id; empty for an id outside
    // the table (the lookup leaves an empty row for it behind).
    QString GetLanguageCode(quint32 languageId);

    // The English name, through the translation system; "English (UK)" for
    // every id outside the table.
    static QString GetLanguageName(quint32 languageId);

    static int GetSystemLanguageId();
    static bool Is64BitWindows();
    static bool IsVista64();

    // Rewrites the text in place to exactly three dot-separated parts.
    static QString& GetThreePartVersion(QString& version);

    static QString AppendLeftToRightMark(const QString& text);
    static QString AppendRightToLeftMark(const QString& text);

private:
    Q_DISABLE_COPY(CInstallerUtils)

    QMap<quint32, QString> m_languageCodes;
};
