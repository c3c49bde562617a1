#pragma once
// The sample installer that the build assembles (demo/), opened the way the
// installer opens its own file, on a fresh machine root.

#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// One segment of a configuration text. The settings model keeps no package
// and custom-action records yet, so the tests read the keys of those
// segments themselves, through the reader's own header and key-line rules.
struct configSegment_t {
    configSegmentType_t type = SEGMENT_NONE;
    int number = 0;
    QMap<QString, QString> values; // keys in upper case
    QString value(const QString& key) const { return values.value(key); }
};

QList<configSegment_t> readSegments(CUtf16LineBuffer& reader);

class SampleInstallerTest : public MachineRootTest
{
protected:
    void TearDown() override;

    static QString sampleInstaller();
    static QString sampleImage();
    static QString demoMachineRoot();
    static QString demoPki();
    static QByteArray demoSignerDigest();
    static QByteArray buildSignerDigest();
    static QByteArray readFile(const QString& path);

    // Copies the demo machine root's files into this test's machine root.
    void useDemoMachine();

    // Opens the sample's payload, reads its configuration into m_settings
    // and m_segments, and points the unpacker at the cache as a first run
    // does. False (with a failed expectation) when any step fails.
    bool openPayload();
    // Reads a configuration text of the payload; the add-on's live beside
    // their packages.
    bool readConfiguration(const QString& relativePath, CUtf16LineBuffer& buffer,
                           const QString& cacheFolder = QString());

    // The file codes of the configured languages, in their order.
    QStringList languageCodes() const;
    QList<configSegment_t> segments(configSegmentType_t type) const;
    // The [GENERAL] value of the configuration.
    QString generalValue(const QString& key) const;
    // The [PKG<number>] segment; an empty one when there is none.
    configSegment_t package(int number) const;
    // Unpacks a package into its package cache folder; its folder there.
    QString unpackPackage(const configSegment_t& package);

    QString cacheRoot() const;
    QString productCache() const;
    QString packageCache(const QString& productCode) const;
    // Every file entry of the payload, "/" between folders.
    static QStringList payloadEntries();

    std::unique_ptr<CUnpacker> m_unpacker;
    CInstallationSettings m_settings;
    QList<configSegment_t> m_segments;
    QString m_mainProductCode;
};
