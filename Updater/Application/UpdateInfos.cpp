#include "Updater/Application/UpdateInfos.h"

#include "Application/Utilities/InstallerTrace.h"

void InstallationInfo::setTargetOSs(const QString& text)
{
    static const char* const names[] = {"WIN2000", "WINXP", "WINVISTA", "WIN7", "WIN8"};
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
    if (!language) {
        InstallerTrace::write(QStringLiteral("not added, null ptr"));
        return;
    }
    language->setParent(this);
    mLanguages.append(language);
}

void ReleaseInfo::addRequiredInstallation(InstallationInfo* installation)
{
    if (!installation) {
        InstallerTrace::write(QStringLiteral("not added, null ptr"));
        return;
    }
    installation->setParent(this);
    mRequiredInstallations.append(installation);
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
