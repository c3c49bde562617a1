#pragma once
// Builds installer programs with a payload for tests, the same way the demo
// does (scripts/make-payload.sh): a program image, the marker and a 7z
// archive made by 7zz from a content folder; WiX sources in the content
// become MSI packages. Extra bytes can follow as a signature trailer.

#include <QByteArray>
#include <QString>
#include <QStringList>

class PayloadBuilder
{
public:
    // Content and intermediate files go below workFolder.
    explicit PayloadBuilder(const QString& workFolder);

    // A file of the payload; "/" between folders. Returns its full path in
    // the content folder.
    QString addFile(const QString& relative, const QByteArray& bytes);
    // Incompressible bytes from a fixed seed.
    QString addRandomFile(const QString& relative, qint64 size, quint32 seed = 1);
    // An MSI package built by wixl from a WiX source of tests/fixtures.
    void addPackageSource(const QString& relativeFolder, const QString& fixtureWxs,
                          const QStringList& fixtureFiles = QStringList());
    void addSevenZipOption(const QString& option);

    // Writes image + marker + archive (+ trailer) to output; false with
    // errorText() when a tool failed.
    bool build(const QString& output, const QByteArray& image = defaultImage(),
               const QByteArray& trailer = QByteArray());

    QString contentFolder() const;
    // The bare archive of the last build.
    QString archivePath() const;
    QString errorText() const;

    static QByteArray defaultImage();
    static QByteArray randomBytes(qint64 size, quint32 seed);
    static QString sourcePath(const QString& relative);

private:
    QString m_work;
    QStringList m_sevenZipOptions;
    QString m_error;
};
