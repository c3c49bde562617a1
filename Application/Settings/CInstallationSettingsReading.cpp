// Reading "Configuration.icf": segment headers, key lines, number lists and
// the dispatch of each segment to its parser.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/CValidator.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

namespace {

// Header words by segment kind, starting with kind 1.
const QLatin1String kSegmentWords[] = {
    QLatin1String("GENERAL"),      QLatin1String("AUTOSTART"),       QLatin1String("TEASER"),
    QLatin1String("PKG"),          QLatin1String("VARIANT"),         QLatin1String("BLOCKINGPRODUCT"),
    QLatin1String("REQUIREDPRODUCT"), QLatin1String("WEBUPDATE"),    QLatin1String("_INTERNAL"),
    QLatin1String("CLEANCACHE"),   QLatin1String("FONT"),            QLatin1String("OSSUPPORT"),
    QLatin1String("CUSTOMACTION"),
};

// Walks the configuration text line by line, recognises segment headers and hands each segment to
// its parser. Each parser pulls key lines through NextKeyValue until the next header. NextKeyValue
// steps the reader back one line when it meets a header, so the outer loop in
// ExtractConfigurationFile reads that header next. m_segmentKeys holds the key names seen in the
// current segment and is cleared at each segment's start and end, while m_segmentHeaders holds the
// numbered or single segment names met in this read. After the last segment,
// UpdatePkgDataStructure orders the packages; isDecimalDigit accepts only ASCII 0 to 9.
bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Takes the run of digits at the end of text off it (and trims what is
// left); found tells whether there was one. A run too long for an int reads
// as 0.
int takeTrailingNumber(QString& text, bool& found)
{
    // Scans back from the end over ASCII digits. For "PKG12", start stops at 3, so 12 is returned
    // and text becomes "PKG". For "GENERAL", found is false and the text is only trimmed.
    int start = text.size();
    while (start > 0 && isDecimalDigit(text.at(start - 1)))
        --start;
    found = start < text.size();
    const int number = found ? ConfigValue::decimal(text.mid(start)) : 0;
    text.truncate(start);
    text = text.trimmed();
    return number;
}

} // namespace

bool CInstallationSettings::LoadSettings(CUtf16LineBuffer& reader)
{
    ExtractConfigurationFile(reader);
    InstallerTrace::end(QStringLiteral("CInstallationSettings::LoadSettings()"), 0);
    return false;
}

bool CInstallationSettings::LoadConfiguration(CUtf16LineBuffer& reader)
{
    return ExtractConfigurationFile(reader);
}

bool CInstallationSettings::ExtractConfigurationFile(CUtf16LineBuffer& reader)
{
    reader.seek(1);
    QString line;
    m_segmentHeaders.clear();
    while (reader.readLine(line)) {
        // Only comment lines and segment headers matter here. Other lines reaching this loop, such
        // as those before the first header or inside a VARIANT segment, are passed over.
        if (IsComment(line))
            continue;
        segmentHeader_t header;
        if (!IsSegment(line, header))
            continue;
        // Names and records the header before its parser runs, so the repeat check and the key set
        // start fresh for this segment.
        noteSegment(header, reader.lineNumber());
        switch (header.type) {
        case SEGMENT_GENERAL:
            ExtractGeneralSettings(reader);
            break;
        case SEGMENT_AUTOSTART:
            ExtractAutostartSettings(reader);
            break;
        case SEGMENT_TEASER:
            ExtractTeaserSettings(reader);
            break;
        case SEGMENT_PKG:
            // An unnumbered [PKG] arrives with number 0; true sends the record to m_pkgBuffer.
            ExtractPkgSettings(reader, header.firstNumber, true);
            break;
        case SEGMENT_VARIANT:
            // Reserved: its lines come back here and are passed over.
            break;
        case SEGMENT_BLOCKINGPRODUCT:
        case SEGMENT_REQUIREDPRODUCT:
            ExtractProductSettings(reader, header);
            break;
        case SEGMENT_WEBUPDATE:
            ExtractWebUpdateSettings(reader);
            break;
        case SEGMENT_INTERNAL:
            ExtractInternalSettings(reader);
            break;
        case SEGMENT_CLEANCACHE:
            ExtractCleanCacheSettings(reader);
            break;
        case SEGMENT_FONT:
            ExtractFontSettings(reader, header.firstNumber);
            break;
        case SEGMENT_OSSUPPORT:
            ExtractOssupportSettings(reader);
            break;
        case SEGMENT_CUSTOMACTION:
            ExtractCustomActionSettings(reader);
            break;
        default:
            InstallerTrace::write(
                QStringLiteral("CInstallationSettings::ExtractConfigurationFile Unknown configSegmentType_t"));
            break;
        }
    }
    // This call must follow the loop: package order needs every segment read, and the per-read
    // number and link lists are cleared there.
    UpdatePkgDataStructure();
    return true;
}

void CInstallationSettings::noteSegment(const segmentHeader_t& header, int line)
{
    // header.type is a kind that IsSegment matched, so the index stays within kSegmentWords.
    m_strSegmentName = kSegmentWords[header.type - SEGMENT_GENERAL];
    // Builds, for example, PKG3 for [PKG3] and FONT2-5 for [FONT2-5]; an unnumbered header keeps
    // the bare word.
    if (header.firstNumber != 0 || header.secondNumber != 0)
        m_strSegmentName += QString::number(header.firstNumber);
    if (header.secondNumber != 0)
        m_strSegmentName += QLatin1Char('-') + QString::number(header.secondNumber);
    m_segmentKeys.clear();
    // Segments of a kind that adds one record each may repeat unnumbered;
    // a numbered one, or one of the single segments, names one segment.
    const bool single = header.type == SEGMENT_GENERAL || header.type == SEGMENT_WEBUPDATE ||
                        header.type == SEGMENT_INTERNAL || header.type == SEGMENT_CLEANCACHE;
    // Unnumbered segments of the repeatable kinds, such as several [AUTOSTART] segments, return
    // before the repeat check.
    if (!single && header.firstNumber == 0 && header.secondNumber == 0)
        return;
    // A second [GENERAL] or a second [PKG3] is reported with the line of its header.
    if (m_segmentHeaders.contains(m_strSegmentName))
        ReportRepeatedSegment(m_strSegmentName, line);
    else
        m_segmentHeaders.insert(m_strSegmentName);
}

bool CInstallationSettings::IsSegment(const QString& line, segmentHeader_t& out)
{
    out = segmentHeader_t();
    QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
        return false;
    // Every '[' and ']' is removed, not only the outer pair.
    text.remove(QLatin1Char('['));
    text.remove(QLatin1Char(']'));
    text = text.trimmed();

    bool hasLast = false;
    // Parses the trailing numbers. [FONT2-5] gives 5, then "FONT2-" loses its dash and gives 2, so
    // first is 2 and second is 5. [PKG3] has no dash, so 3 becomes the first number and the second
    // stays 0.
    const int last = takeTrailingNumber(text, hasLast);
    bool hasFirst = false;
    int first = 0;
    if (text.endsWith(QLatin1Char('-'))) {
        text.chop(1);
        text = text.trimmed();
        first = takeTrailingNumber(text, hasFirst);
    }
    if (hasFirst && hasLast) {
        out.firstNumber = first;
        out.secondNumber = last;
    } else if (hasFirst || hasLast) {
        out.firstNumber = hasFirst ? first : last;
    }

    const int wordCount = int(sizeof(kSegmentWords) / sizeof(kSegmentWords[0]));
    for (int i = 0; i < wordCount; ++i) {
        // The comparison is case-sensitive, so [pkg1] is not a header and is traced as an unknown
        // segment.
        if (text == kSegmentWords[i]) {
            out.type = static_cast<configSegmentType_t>(SEGMENT_GENERAL + i);
            return true;
        }
    }
    InstallerTrace::write(QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: ") + text);
    return false;
}

bool CInstallationSettings::IsComment(const QString& line)
{
    // Only lines whose first two characters are // count; an indented // line is not a comment.
    return line.startsWith(QLatin1String("//"));
}

bool CInstallationSettings::SplitKeyValue(const QString& line, QString& key, QString& value)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return false;
    // Splits at the first '=', so the value may contain more of them: "URL = a=b" gives key URL
    // and value a=b. A line that ends with '=' after trimming is rejected, while "=x" yields an
    // empty key.
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || equals == text.size() - 1)
        return false;
    key = text.left(equals).trimmed();
    value = text.mid(equals + 1).trimmed();
    return true;
}

bool CInstallationSettings::ParseNumberList(const QString& value, QList<int>& out, const QString& prefix)
{
    bool appended = false;
    // Parts are not trimmed, so with prefix PKG the list "PKG1, PKG3" yields only 1, because "
    // PKG3" starts with a space. remove() strips every occurrence of the prefix from the part. The
    // method returns true when at least one number was appended.
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (QString part : parts) {
        if (!prefix.isEmpty()) {
            if (!part.startsWith(prefix))
                continue;
            part.remove(prefix);
        }
        out.append(ConfigValue::unsignedDecimal(part));
        appended = true;
    }
    return appended;
}

bool CInstallationSettings::NextKeyValue(CUtf16LineBuffer& reader, QString& key, QString& value,
                                         bool reportBadLines) const
{
    QString line;
    while (reader.readLine(line)) {
        if (IsComment(line))
            continue;
        segmentHeader_t header;
        if (IsSegment(line, header)) {
            // Stepping back leaves the header to be read again by ExtractConfigurationFile's loop;
            // without it, that segment would be skipped.
            reader.stepBackLine();
            m_segmentKeys.clear();
            return false;
        }
        if (SplitKeyValue(line, key, value)) {
            // Key names are compared in upper case, so Version and VERSION in one segment count as
            // a repeat. The repeated line is still returned and its value used.
            const QString name = key.toUpper();
            if (m_segmentKeys.contains(name))
                ReportRepeatedKey(key, reader.lineNumber());
            else
                m_segmentKeys.insert(name);
            return true;
        }
        // Lines that are neither comments, headers nor key=value pairs reach the validator only
        // when the caller asks and a validator is set.
        if (reportBadLines && m_pValidator)
            m_pValidator->BadLine(line, reader.lineNumber());
    }
    m_segmentKeys.clear();
    return false;
}
