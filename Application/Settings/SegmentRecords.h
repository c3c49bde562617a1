#pragma once
// Records of the autostart, teaser, product, font and system segments, and
// the values that several segments share.

#include "Shared/TargetOs.h"

#include <QList>
#include <QString>

#include <set>

// The Windows versions a record is meant for; empty means every one.
using targetOsSet_t = std::set<int>;

// Platforms of a record; the configuration writes "32" and "64".
enum platform_t : int {
    PLATFORM_ANY = 0,
    PLATFORM_32BIT = 1,
    PLATFORM_64BIT = 2,
};

enum buildType_t : int {
    BUILD_TYPE_ALPHA = 0,
    BUILD_TYPE_BETA = 1,
    BUILD_TYPE_RELEASE = 2,
    BUILD_TYPE_OPERATOR = 3,
};

// [AUTOSTART<n>]: a program started when the installation is done.
struct autostartInfo_t {
    QString componentCode;
    QString productCode;
    QString commandLine;
    bool includeInReboot = true;
    bool includeInNoReboot = true;
};

// [TEASER<n>]: one teaser of the progress page.
struct teaserInfo_t {
    QString pictureFile;
    QString pictureFileRtl;
    QString textFile;
    QString fontFile;
    QString fontSize;
};

// [BLOCKINGPRODUCT<n>] and [REQUIREDPRODUCT<n>].
struct productDependencyInfo_t {
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
};

// Which packages read after a product segment it concerns; -1 means all.
// Lives only while a configuration is read.
struct productLink_t {
    productDependencyInfo_t* product = nullptr;
    QList<int> packageNumbers;
};

// [FONT<n>].
struct fontInfo_t {
    QString typefaceName;
    QString file;
    int sizeCaption = 22;
    int sizeHeading = 20;
    int sizeText = 18;
    int sizeSmallText = 16;
    int sizeTeaserText = 20;
    QList<int> languages;
};

// [OSSUPPORT]: a Windows version and platform the payload supports.
struct osSupportInfo_t {
    int targetOs = TARGET_OS_UNKNOWN;
    int platform = PLATFORM_ANY;
    int requiredSpLevel = 0;
};
