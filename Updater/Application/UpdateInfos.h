/*
 * Declares the value objects filled from an update file: LanguageInfo and InstallationInfo are
 * leaf records, ReleaseInfo lists both as Qt children, and PatchInfo is a flat record of six
 * texts. All four are QObjects with plain getters and setters. A release's add methods make the
 * release each entry's parent, so deleting the release deletes its entries. The assignment
 * operators copy between objects of the same kind, which QObject alone does not allow.
 */
#pragma once
// The value objects of an update file: a release with its language entries
// (installer per UI language) and required installations, and a patch.

#include <QList>
#include <QObject>
#include <QString>

class LanguageInfo : public QObject
{
    Q_OBJECT

public:
    // The parent is required here, but a release that adds the entry re-parents it to itself.
    explicit LanguageInfo(QObject* parent)
        : QObject(parent)
    {
    }

    QString code() const { return mCode; }
    void setCode(const QString& value) { mCode = value; }
    QString description() const { return mDescription; }
    void setDescription(const QString& value) { mDescription = value; }
    QString fileName() const { return mFileName; }
    void setFileName(const QString& value) { mFileName = value; }

private:
    QString mCode;
    QString mDescription;
    QString mFileName;
};

class InstallationInfo : public QObject
{
    Q_OBJECT

public:
    explicit InstallationInfo(QObject* parent)
        : QObject(parent)
    {
    }

    QString value() const { return mValue; }
    void setValue(const QString& value) { mValue = value; }
    QString versionMin() const { return mVersionMin; }
    void setVersionMin(const QString& value) { mVersionMin = value; }
    // Returns a copy; the numbers come in the order of setTargetOSs's name table, not in the order
    // of the text.
    QList<int> targetOSs() const { return mTargetOSs; }
    // Appends the number of every system name the text contains, in any
    // case and without separators: WIN2000 1, WINXP 2, WINVISTA 3, WIN7 4,
    // WIN8 5.
    void setTargetOSs(const QString& text);

private:
    QString mValue;
    QString mVersionMin;
    // Numbers 1 to 5, repeated when setTargetOSs runs more than once.
    QList<int> mTargetOSs;
};

class ReleaseInfo : public QObject
{
    Q_OBJECT

public:
    explicit ReleaseInfo(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    // Copies the texts and takes over the source's entries: they become
    // children of this release (and stay listed in the source too), so they
    // outlive the source's reader.
    ReleaseInfo& operator=(const ReleaseInfo& other);

    QString value() const { return mValue; }
    void setValue(const QString& value) { mValue = value; }
    QString name() const { return mName; }
    void setName(const QString& value) { mName = value; }
    QString version() const { return mVersion; }
    void setVersion(const QString& value) { mVersion = value; }
    QString manufacturer() const { return mManufacturer; }
    void setManufacturer(const QString& value) { mManufacturer = value; }
    QString date() const { return mDate; }
    void setDate(const QString& value) { mDate = value; }
    QString size() const { return mSize; }
    void setSize(const QString& value) { mSize = value; }
    QString type() const { return mType; }
    void setType(const QString& value) { mType = value; }
    QString customData() const { return mCustomData; }
    void setCustomData(const QString& value) { mCustomData = value; }

    // Both getters copy the list, not the entries: the pointers stay owned by this release, so a
    // caller must not delete them.
    QList<LanguageInfo*> languages() const { return mLanguages; }
    QList<InstallationInfo*> requiredInstallations() const { return mRequiredInstallations; }
    void addLanguage(LanguageInfo* language);
    void addRequiredInstallation(InstallationInfo* installation);

private:
    // The texts are stored as read and not parsed: size and date are plain strings.
    QString mValue;
    QString mName;
    QString mVersion;
    QString mManufacturer;
    QString mDate;
    QString mSize;
    QString mType;
    QString mCustomData;
    QList<LanguageInfo*> mLanguages;
    QList<InstallationInfo*> mRequiredInstallations;
};

class PatchInfo : public QObject
{
    Q_OBJECT

public:
    // The parent defaults to none, so a patch made without one must be deleted by whoever holds
    // it.
    explicit PatchInfo(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    // Copies the six texts only; the target keeps its own parent.
    PatchInfo& operator=(const PatchInfo& other);

    QString productCode() const { return mProductCode; }
    void setProductCode(const QString& value) { mProductCode = value; }
    QString upgradeCode() const { return mUpgradeCode; }
    void setUpgradeCode(const QString& value) { mUpgradeCode = value; }
    QString version() const { return mVersion; }
    void setVersion(const QString& value) { mVersion = value; }
    QString date() const { return mDate; }
    void setDate(const QString& value) { mDate = value; }
    QString size() const { return mSize; }
    void setSize(const QString& value) { mSize = value; }
    QString fileName() const { return mFileName; }
    void setFileName(const QString& value) { mFileName = value; }

private:
    QString mProductCode;
    QString mUpgradeCode;
    QString mVersion;
    QString mDate;
    QString mSize;
    QString mFileName;
};
