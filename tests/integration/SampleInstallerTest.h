#pragma once
// The sample installer that the build assembles (demo/), opened the way the
// installer opens its own file, on a fresh machine root.

#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SettingsRecords.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSigning.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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

    // Copies the demo machine root's files into this test's machine root.
    void useDemoMachine();

    static TestIdentity demoSigner();
    static TestIdentity demoIntermediate();
    // The configuration text of a payload's UTF-16LE file with its byte-order mark.
    static QString decodeConfiguration(const QByteArray& bytes);

    // The sample's payload as files, once per test.
    QString sampleContent();
    // The sample installer with its configuration edited and the files of
    // replaced (payload path to bytes) put in, signed by the demo signer
    // (carrying its intermediate unless told not to).
    QString variant(const QString& name, const std::function<QString(QString)>& edit, bool sign = true,
                    bool carryIntermediate = true, const QMap<QString, QByteArray>& replaced = {});

    // The sample asking the update server at this address (a folder) for
    // its update file.
    QString variantCheckingUpdatesAt(const QString& address);

    // Opens the sample's payload, reads its configuration into m_settings
    // and points the unpacker at the cache as a first run does. False (with
    // a failed expectation) when any step fails.
    bool openPayload();
    // Reads a configuration text of the payload; the add-on's live beside
    // their packages.
    bool readConfiguration(const QString& relativePath, CUtf16LineBuffer& buffer,
                           const QString& cacheFolder = QString());

    // The file codes of the configured languages, in their order.
    QStringList languageCodes() const;
    // Unpacks a package into its package cache folder; its folder there.
    QString unpackPackage(const pkgInfo_t& package);

    QString cacheRoot() const;
    QString productCache() const;
    QString packageCache(const QString& productCode) const;
    // Every file entry of the payload, "/" between folders.
    static QStringList payloadEntries();

    std::unique_ptr<CUnpacker> m_unpacker;
    CInstallationSettings m_settings;
};
