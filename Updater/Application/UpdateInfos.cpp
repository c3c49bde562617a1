/*
 * Implements the update file's value objects: a release takes its language entries and required
 * installations as Qt children through one shared helper, setTargetOSs turns a text into system
 * numbers, and the two assignments copy a release's texts and entries or a patch's six texts.
 */
#include "Updater/Application/UpdateInfos.h"

#include "Shared/InstallerTrace.h"

namespace {

// The release owns what it lists, so the item follows it when it goes.
template <typename Item>
void adoptInto(QObject* owner, Item* item, QList<Item*>& list)
{
    // A null entry is traced and dropped, so the lists hold no null pointers.
    if (!item) {
        InstallerTrace::write(QStringLiteral("not added, null ptr"));
        return;
    }
    item->setParent(owner);
    list.append(item);
}

} // namespace

void InstallationInfo::setTargetOSs(const QString& text)
{
    static const char* const names[] = {"WIN2000", "WINXP", "WINVISTA", "WIN7", "WIN8"};
    // All five names are checked against the whole text, so "Win7, Win8" appends 4 then 5, and
    // calling it again appends them a second time.
    for (int i = 0; i < 5; ++i) {
        if (text.contains(QLatin1String(names[i]), Qt::CaseInsensitive))
            mTargetOSs.append(i + 1);
    }
}

ReleaseInfo& ReleaseInfo::operator=(const ReleaseInfo& other)
{
    if (this == &other)
        return *this;
    mValue = other.mValue;
    mName = other.mName;
    mVersion = other.mVersion;
    mManufacturer = other.mManufacturer;
    mDate = other.mDate;
    mSize = other.mSize;
    mType = other.mType;
    mCustomData = other.mCustomData;
    for (InstallationInfo* installation : other.mRequiredInstallations)
        addRequiredInstallation(installation);
    for (LanguageInfo* language : other.mLanguages)
        addLanguage(language);
    return *this;
}

void ReleaseInfo::addLanguage(LanguageInfo* language)
{
    adoptInto(this, language, mLanguages);
}

void ReleaseInfo::addRequiredInstallation(InstallationInfo* installation)
{
    adoptInto(this, installation, mRequiredInstallations);
}

PatchInfo& PatchInfo::operator=(const PatchInfo& other)
{
    if (this == &other)
        return *this;
    mProductCode = other.mProductCode;
    mUpgradeCode = other.mUpgradeCode;
    mVersion = other.mVersion;
    mDate = other.mDate;
    mSize = other.mSize;
    mFileName = other.mFileName;
    return *this;
}
