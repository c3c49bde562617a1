#pragma once
// Reads an XML update file (root "TRUXWebUpdate") into its releases,
// patches and forced-update rules. One reader per file.

#include "Updater/Application/UpdateInfos.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

class UpdateFileReader : public QObject
{
    Q_OBJECT

public:
    explicit UpdateFileReader(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // True when the whole file was read; what was read before an error
    // stays in the fields.
    bool read(const QString& fileName);

    QList<ReleaseInfo*> mReleases;
    QList<PatchInfo*> mPatches;
    QString mLatestForceUpdateVersion;
    // No element fills it: the firmware rule never applies.
    QString mFwForceVersion;
    QStringList mForcedRMCodes;
    QStringList mForcedReleases;
    bool mForcedWarning = false;

private:
    void readRootElement();
    void readReleaseElement(ReleaseInfo* release);
    void readLanguagesElement(ReleaseInfo* release);
    void readLanguageElement(LanguageInfo* language);
    void readRequiredInstallationsElement(ReleaseInfo* release);
    void readInstallationElement(InstallationInfo* installation);
    void readPatchElement(PatchInfo* patch);
    // Moves to the next child start tag; false on the element's end tag
    // (any end tag when endName is empty), an error or the end of input.
    bool nextChildElement(const QString& endName = QString());
    // The reader stands on a start element; leaves it on that element's end.
    void readUnknownElement();

    QXmlStreamReader mReader;
};
