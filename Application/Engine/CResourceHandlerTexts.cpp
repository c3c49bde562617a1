// The resource handler's text tables from per-language text files, the
// language names, the skin file and the teaser helpers. Nothing calls them
// yet.

#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CUtf16LineBuffer.h"

#include <QDir>
#include <QGuiApplication>

namespace {

// Pairs a language number with the id of the text that names that language in the loaded text
// table.
struct languageText_t {
    int languageId;
    int textId;
};

// GetLanguageName searches this table front to back and the first matching languageId wins. A
// number not listed here gets no name from the table.
const languageText_t kLanguageTexts[] = {
    {1025, 20139}, {1028, 20141}, {1029, 20143}, {1030, 20144}, {1031, 20151}, {1032, 20152}, {1033, 20147},
    {1034, 20168}, {1035, 20148}, {1036, 20149}, {1037, 20153}, {1038, 20154}, {1040, 20156}, {1041, 20157},
    {1042, 20303}, {1043, 20145}, {1044, 20159}, {1045, 20160}, {1046, 20162}, {1048, 20163}, {1049, 20164},
    {1050, 20294}, {1051, 20166}, {1052, 20171}, {1053, 20170}, {1054, 20172}, {1055, 20173}, {1057, 20155},
    {1060, 20167}, {1061, 20295}, {1062, 20296}, {1063, 20297}, {1066, 20174}, {1081, 20302}, {1086, 20158},
    {2052, 20142}, {2057, 20146}, {2058, 20169}, {2070, 20161}, {3076, 20140}, {3084, 20150},
};

const QLatin1String kLanguageFolder("Installer/Language/");
const QLatin1String kTeaserFolder("Installer/Teasers/");

} // namespace

// Accepts leading digits, then whitespace or the line's end, then an optional text, and strips one
// pair of enclosing double quotes. For 12 "Open file" it gives id 12 and text Open file. For
// 12abc, for a line starting with a space, or for a number too large for int it answers false and
// leaves id and text unchanged.
bool CResourceHandler::ParseTextLine(const QString& line, int& id, QString& text)
{
    int end = 0;
    while (end < line.size() && line.at(end) >= QLatin1Char('0') && line.at(end) <= QLatin1Char('9'))
        ++end;
    if (end == 0 || (end < line.size() && !line.at(end).isSpace()))
        return false;
    bool ok = false;
    const int number = line.left(end).toInt(&ok);
    if (!ok)
        return false;
    QString rest = line.mid(end).trimmed();
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"')))
        rest = rest.mid(1, rest.size() - 2);
    id = number;
    text = rest;
    return true;
}

// Adds each parsed line of the unpacked file to table without clearing it first. Answers 2 with no
// unpacker or when the file cannot be unpacked or is empty, 5 when the table is still empty
// afterwards, otherwise 0.
int CResourceHandler::ReadTextTable(const QString& file, const QString& folder, std::map<int, QString>& table)
{
    if (!m_pUnpacker)
        return 2;
    CUtf16LineBuffer reader;
    if (m_pUnpacker->UnpackConfigurationFile(file, folder, &reader, QString(), false) != CUnpacker::ResultOk ||
        reader.data().isEmpty())
        return 2;
    reader.seek(1);
    QString line;
    while (reader.readLine(line)) {
        int id = 0;
        QString text;
        // A number already read keeps its first text.
        if (ParseTextLine(line, id, text))
            table.emplace(id, text);
    }
    return table.empty() ? 5 : 0;
}

// Skips the read when a table is already loaded from the same file name. The table is cleared
// first, and ReadTextTable adds nothing before it fails, so a failed load leaves it empty and
// m_textFile unchanged.
int CResourceHandler::LoadTexts(QString file, bool noFolder)
{
    if (!m_texts.empty() && file == m_textFile)
        return 0;
    m_texts.clear();
    const int result = ReadTextTable(file, noFolder ? QString() : QString(kLanguageFolder), m_texts);
    if (result == 0)
        m_textFile = file;
    return result;
}

// Answers 6 while no texts are loaded and 4 for an id not in the table, leaving text as it was in
// both cases.
int CResourceHandler::GetText(int id, QString& text)
{
    if (m_texts.empty())
        return 6;
    const auto it = m_texts.find(id);
    if (it == m_texts.end())
        return 4;
    text = it->second;
    return 0;
}

// For 1031 it answers the text with id 20151. A number not in the list answers 0 with the number
// itself as text, so 1234 gives "1234". A listed number whose text is missing gives GetText's 6 or
// 4.
int CResourceHandler::GetLanguageName(int languageId, QString& text)
{
    for (const languageText_t& entry : kLanguageTexts)
        if (entry.languageId == languageId)
            return GetText(entry.textId, text);
    text = QString::number(languageId);
    return 0;
}

// Keeps one text table per key. The same language again is a no-op, while another language drops
// the old table before the read, so a failed read leaves the key with no table. The file is
// prefix, the language number and .txt: prefix Setup_ and 1031 give Setup_1031.txt.
int CResourceHandler::LoadPackageTexts(int key, int languageId, QString package, QString prefix)
{
    const auto existing = m_packageTexts.find(key);
    if (existing != m_packageTexts.end()) {
        if (existing->second.languageId == languageId)
            return 0;
        m_packageTexts.erase(existing);
    }
    // The package's language folder, relative to the program's folder.
    QString folder = AppendLanguageFolder(QString(), package);
    folder.remove(0, 1);
    packageTexts_t texts;
    texts.languageId = languageId;
    const int result = ReadTextTable(prefix + QString::number(languageId) + QStringLiteral(".txt"), folder, texts.texts);
    if (result != 0)
        return result;
    m_packageTexts[key] = std::move(texts);
    return 0;
}

// Clears text first, so a caller sees an empty string on 6 (no table for key) or 4 (no such id).
int CResourceHandler::GetPackageText(int key, int id, QString& text)
{
    text.clear();
    const auto entry = m_packageTexts.find(key);
    if (entry == m_packageTexts.end())
        return 6;
    const auto it = entry->second.texts.find(id);
    if (it == entry->second.texts.end())
        return 4;
    text = it->second;
    return 0;
}

int CResourceHandler::UnpackSkinFile()
{
    if (!m_pUnpacker)
        return 2;
    CUtf16LineBuffer reader;
    // The buffer is dropped: the call only tells whether Skin.icf unpacks with content, answering
    // 0 or 2.
    const int result = m_pUnpacker->UnpackConfigurationFile(QStringLiteral("Skin.icf"), QStringLiteral("Installer/Graphic/"),
                                                            &reader, QString(), false);
    return result == CUnpacker::ResultOk && !reader.data().isEmpty() ? 0 : 2;
}

bool CResourceHandler::GetTeaserSvgFile(QString root, QString& file)
{
    const QString folder = CachePath::withClosingSlash(root) + kTeaserFolder;
    // The list is unsorted, so when several .svg files lie there, the directory listing decides
    // which one is taken, not the name.
    const QStringList files = QDir(folder).entryList(QStringList{QStringLiteral("*.svg")}, QDir::Files, QDir::Unsorted);
    if (files.isEmpty())
        return false;
    file = folder + files.first();
    return true;
}

void CResourceHandler::LoadTeaserPixmaps(QString root, QList<QPixmap>& pixmaps)
{
    // Pixmaps exist only in a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QDir folder(CachePath::withClosingSlash(root) + kTeaserFolder);
    // Each file in the folder is tried whatever its extension, and those that do not load as an
    // image give a null pixmap and are skipped. pixmaps is appended to, never cleared.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Unsorted)) {
        const QPixmap pixmap(file.absoluteFilePath());
        if (!pixmap.isNull())
            pixmaps.append(pixmap);
    }
}
