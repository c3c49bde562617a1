/*
 * Turns a string id into text. The id indexes kCommonStringRows: Plain rows come back as UTF-8
 * without translation, and the others go through QCoreApplication::translate with the row's
 * context, source and optional comment. getListString builds a list sentence from two such
 * strings.
 */
#include "CommonWidgets/Application/CommonLocalizedStrings.h"

#include <QCoreApplication>

namespace {

// How a row's source is handled: translated from Latin-1, translated as UTF-8, or used as it is.
enum CommonStringKind { CommonStringTrCodec, CommonStringUtf8, CommonStringPlain };

struct CommonStringRow
{
    CommonStringKind kind;
    const char* context;
    const char* source;
    const char* comment;
};

#include "CommonLocalizedStringsTable.inc"

// The catalogue keys are UTF-8; rows kept in the translation codec's
// encoding (Latin-1) are widened first so that accented keys still match.
QString lookUp(const CommonStringRow& row)
{
    // An empty comment is passed as null, so it matches catalogue entries that carry no
    // disambiguation.
    const char* comment = row.comment[0] ? row.comment : nullptr;
    if (row.kind == CommonStringUtf8)
        return QCoreApplication::translate(row.context, row.source, comment);
    const QByteArray key = QString::fromLatin1(row.source).toUtf8();
    return QCoreApplication::translate(row.context, key.constData(), comment);
}

} // namespace

namespace CommonStrings {

QString getString(ECommonLocalizedString id)
{
    const int index = static_cast<int>(id);
    // An out-of-range id asserts in debug builds and gives an empty text in every build.
    if (index < 0 || index >= kCommonStringCount) {
        Q_ASSERT_X(false, "CommonStrings::getString", "Missing string!");
        return QString();
    }
    // EmptyString gives an empty text without reading its row.
    if (index == EmptyString)
        return QString();
    const CommonStringRow& row = kCommonStringRows[index];
    if (row.kind == CommonStringPlain)
        return QString::fromUtf8(row.source);
    return lookUp(row);
}

QString getListString(const QStringList& items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    // These statics are read once, so a later language change does not reach list texts. For a, b,
    // c the pattern's %1 gets a and b joined by the separator, and %2 gets c.
    static const QString separator = getString(ListSeparator);
    static const QString lastItemPattern = getString(ListLastItemPattern);
    QStringList leading = items;
    const QString last = leading.takeLast();
    return lastItemPattern.arg(leading.join(separator), last);
}

} // namespace CommonStrings
