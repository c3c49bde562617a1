// Package and teaser configurations that arrive as bytes: a downloaded
// package configuration and "Teasers.icf".

#include "Application/Settings/CInstallationSettings.h"

#include <limits>

namespace {

// A reader over a copy of the bytes, placed after the byte-order mark.
bool readerForBytes(const char* data, unsigned length, CUtf16LineBuffer& reader)
{
    if (length > static_cast<unsigned>(std::numeric_limits<int>::max()))
        return false;
    if (data && length > 0)
        reader.data() = QByteArray(data, static_cast<int>(length));
    reader.seek(1);
    return true;
}

} // namespace

bool CInstallationSettings::LoadPkgSettings(const char* data, unsigned length, int& count)
{
    CUtf16LineBuffer reader;
    if (!readerForBytes(data, length, reader))
        return false;

    // Read apart, so that a downloaded main package cannot replace this
    // run's main product code, version and upgrade code; its packages are
    // typed as they would be here.
    CInstallationSettings downloaded;
    downloaded.m_nMainPackageNumber = m_nMainPackageNumber;
    downloaded.m_addonPackageNumbers = m_addonPackageNumbers;
    downloaded.m_thirdPartyPackageNumbers = m_thirdPartyPackageNumbers;
    downloaded.m_pValidator = m_pValidator;
    downloaded.m_strSegmentName = QStringLiteral("PKG");

    QString line;
    while (reader.readLine(line)) {
        if (line == QLatin1String("[PKG]"))
            ++count;
        // Every other line starts a package of the lines after it, up to
        // the next header.
        if (!IsComment(line))
            downloaded.ExtractPkgSettings(reader, 0, false);
    }

    // One move of the whole store: a record at a time would search the
    // store for each of them.
    m_packageRecords.adoptAll(downloaded.m_packageRecords);
    m_wuPkgBuffer.append(downloaded.m_wuPkgBuffer);
    downloaded.m_wuPkgBuffer.clear();
    return true;
}

bool CInstallationSettings::LoadTeaserSettings(const char* data, unsigned length)
{
    CUtf16LineBuffer reader;
    if (!readerForBytes(data, length, reader))
        return false;
    QString line;
    m_strSegmentName = QStringLiteral("TEASER");
    while (reader.readLine(line)) {
        if (!IsComment(line))
            ExtractTeaserSettings(reader);
    }
    return true;
}
