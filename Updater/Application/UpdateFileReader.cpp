/*
 * Parses the update XML with one stream reader. read opens the file, accepts only a TRUXWebUpdate
 * element at the top and descends through one reader function per element kind. Each of these
 * builds info objects parented to the object above and attaches them to it, so releases and
 * patches end up in the reader's lists and the forced-update settings in its fields. Every element
 * reader loops on nextChildElement, which stops at the next child's start tag, at the element's
 * end or on error, and unknown elements are skipped whole. read returns false, after tracing why,
 * on a parse error or a file error.
 */
#include "Updater/Application/UpdateFileReader.h"

#include "Shared/InstallerTrace.h"

#include <QFile>

// Every element reader starts on its element's start tag and leaves the
// reader on its end tag, so that siblings are found whether or not white
// space stands between them.

namespace {

// Splits a semicolon list and drops empty items: "a;;b;" gives two items, and an empty text gives
// none.
QStringList splitList(const QString& text)
{
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

bool UpdateFileReader::read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        InstallerTrace::write(QStringLiteral("Can not read file ") + fileName + QStringLiteral(", ")
                              + file.errorString());
        return false;
    }
    // The reader works on this local file and is detached again before return, so mReader is not
    // left on a closed device.
    mReader.setDevice(&file);
    // On a top-level element other than the root, raiseError makes atEnd true and ends the loop;
    // the root's reader returns on the root's end tag.
    while (!mReader.atEnd()) {
        mReader.readNext();
        if (mReader.isStartElement()) {
            if (mReader.name() == QLatin1String("TRUXWebUpdate"))
                readRootElement();
            else
                mReader.raiseError(QStringLiteral("Not TRUX update file"));
        }
    }
    // The error flags, texts and line are kept before the file is closed and the reader detached,
    // so the traces below report them as they stood.
    const bool readError = mReader.hasError();
    const QString errorText = mReader.errorString();
    const qint64 line = mReader.lineNumber();
    const bool fileError = file.error() != QFileDevice::NoError;
    const QString fileErrorText = file.errorString();
    file.close();
    mReader.setDevice(nullptr);
    // A parse error is reported first, and the file's error only after a clean parse.
    if (readError) {
        InstallerTrace::write(QStringLiteral("Failed to parse file ") + fileName + QStringLiteral(", ") + errorText
                              + QStringLiteral(" in line ") + QString::number(line));
        return false;
    }
    if (fileError) {
        InstallerTrace::write(QStringLiteral("Can not read file ") + fileName + QStringLiteral(", ") + fileErrorText);
        return false;
    }
    return true;
}

void UpdateFileReader::readRootElement()
{
    while (nextChildElement()) {
        const auto name = mReader.name();
        if (name == QLatin1String("Release")) {
            // Parented to the reader, so each release lives as long as the reader does. Its value
            // attribute is read here, on the start tag, before its children move the reader on.
            auto* release = new ReleaseInfo(this);
            release->setValue(mReader.attributes().value(QLatin1String("value")).toString());
            readReleaseElement(release);
            mReleases.append(release);
        } else if (name == QLatin1String("LatestForceUpdateVersion")) {
            // readElementText leaves the reader on this element's end tag, as the loop needs.
            mLatestForceUpdateVersion = mReader.readElementText();
        } else if (name == QLatin1String("ForcedReleases")) {
            mForcedReleases = splitList(mReader.readElementText());
        } else if (name == QLatin1String("ForcedRMCodes")) {
            mForcedRMCodes = splitList(mReader.readElementText());
        } else if (name == QLatin1String("ForcedWarning")) {
            // Only the exact text "1" counts as true: "true" and " 1" give false.
            mForcedWarning = mReader.readElementText() == QLatin1String("1");
        } else if (name == QLatin1String("Patch")) {
            auto* patch = new PatchInfo(this);
            readPatchElement(patch);
            mPatches.append(patch);
        } else {
            readUnknownElement();
        }
    }
}

void UpdateFileReader::readReleaseElement(ReleaseInfo* release)
{
    if (!release) {
        InstallerTrace::write(QStringLiteral("null ptr"));
        return;
    }
    // Only the release's own end tag ends it: the end tags of the grouping
    // elements passed over below do not.
    while (nextChildElement(QStringLiteral("Release"))) {
        const auto name = mReader.name();
        // Each field is read with readElementText. The grouping elements named below are entered
        // rather than skipped, so a Name inside Icon sets the release's name.
        if (name == QLatin1String("Name"))
            release->setName(mReader.readElementText());
        else if (name == QLatin1String("Version"))
            release->setVersion(mReader.readElementText());
        else if (name == QLatin1String("Manufacturer"))
            release->setManufacturer(mReader.readElementText());
        else if (name == QLatin1String("Date"))
            release->setDate(mReader.readElementText());
        else if (name == QLatin1String("Size"))
            release->setSize(mReader.readElementText());
        else if (name == QLatin1String("Type"))
            release->setType(mReader.readElementText());
        else if (name == QLatin1String("CustomData"))
            release->setCustomData(mReader.readElementText());
        else if (name == QLatin1String("OsBlocked") || name == QLatin1String("UpdateBlocked")
                 || name == QLatin1String("SilentInstParams") || name == QLatin1String("Icon"))
            continue; // their children count as the release's own
        else if (name == QLatin1String("Languages"))
            readLanguagesElement(release);
        else if (name == QLatin1String("RequiredInstallations"))
            readRequiredInstallationsElement(release);
        else
            readUnknownElement();
    }
}

void UpdateFileReader::readLanguagesElement(ReleaseInfo* release)
{
    if (!release) {
        InstallerTrace::write(QStringLiteral("null ptr"));
        return;
    }
    // Each child is one language, and its tag name is the code: an element named de gives the code
    // "de".
    while (nextChildElement()) {
        auto* language = new LanguageInfo(release);
        language->setCode(mReader.name().toString());
        readLanguageElement(language);
        release->addLanguage(language);
    }
}

void UpdateFileReader::readLanguageElement(LanguageInfo* language)
{
    if (!language) {
        InstallerTrace::write(QStringLiteral("null ptr"));
        return;
    }
    // Stops at the language's own end tag, since each field read ends on the field's end tag.
    while (nextChildElement()) {
        if (mReader.name() == QLatin1String("Description"))
            language->setDescription(mReader.readElementText());
        else if (mReader.name() == QLatin1String("FileName"))
            language->setFileName(mReader.readElementText());
        else
            readUnknownElement();
    }
}

void UpdateFileReader::readRequiredInstallationsElement(ReleaseInfo* release)
{
    if (!release) {
        InstallerTrace::write(QStringLiteral("null ptr"));
        return;
    }
    // Each child is one installation whatever its tag; only its value attribute and its children
    // are read.
    while (nextChildElement()) {
        auto* installation = new InstallationInfo(release);
        installation->setValue(mReader.attributes().value(QLatin1String("value")).toString());
        readInstallationElement(installation);
        release->addRequiredInstallation(installation);
    }
}

void UpdateFileReader::readInstallationElement(InstallationInfo* installation)
{
    if (!installation) {
        InstallerTrace::write(QStringLiteral("null ptr"));
        return;
    }
    while (nextChildElement()) {
        if (mReader.name() == QLatin1String("versionMin"))
            installation->setVersionMin(mReader.readElementText());
        else if (mReader.name() == QLatin1String("TargetOSs"))
            installation->setTargetOSs(mReader.readElementText());
        else
            readUnknownElement();
    }
}

void UpdateFileReader::readPatchElement(PatchInfo* patch)
{
    if (!patch) {
        InstallerTrace::write(QStringLiteral("UpdateFileReader::readPatchElement() null ptr"));
        return;
    }
    while (nextChildElement()) {
        const auto name = mReader.name();
        if (name == QLatin1String("Version")) {
            patch->setVersion(mReader.readElementText());
        } else if (name == QLatin1String("Date")) {
            patch->setDate(mReader.readElementText());
        } else if (name == QLatin1String("Size")) {
            patch->setSize(mReader.readElementText());
        } else if (name == QLatin1String("UpgradeCode")) {
            patch->setUpgradeCode(mReader.readElementText());
        } else if (name == QLatin1String("ProductCode")) {
            patch->setProductCode(mReader.readElementText());
        } else if (name == QLatin1String("FileName")) {
            patch->setFileName(mReader.readElementText());
        } else {
            // Unknown patch elements are read through, children and all, and their text is traced
            // rather than dropped silently.
            const QString text = mReader.readElementText(QXmlStreamReader::IncludeChildElements);
            InstallerTrace::detail(
                QStringLiteral("UpdateFileReader::readPatchElement() skipping unknown patch element: %1"), text);
        }
    }
}

// Returns true on the next start tag. It returns false on error, at the end of the input, or at an
// end tag: any end tag when endName is empty, else only one of that name. Because each child is
// read up to its own end tag, the first end tag met without endName belongs to the enclosing
// element.
bool UpdateFileReader::nextChildElement(const QString& endName)
{
    while (!mReader.atEnd()) {
        mReader.readNext();
        if (mReader.hasError())
            return false;
        if (mReader.isEndElement() && (endName.isEmpty() || mReader.name() == endName))
            return false;
        if (mReader.isStartElement())
            return true;
    }
    return false;
}

void UpdateFileReader::readUnknownElement()
{
    // Consumes the element with everything in it and stops on its end tag.
    mReader.skipCurrentElement();
}
