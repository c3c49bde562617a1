/*
 * Collects payload content in a folder below the work folder. Each build writes the image to
 * image.bin and runs scripts/make-payload.sh through bash, which writes the program and the bare
 * archive. Options gathered by addSevenZipOption go with every build, and the trailer is appended
 * to the output afterwards. A failing step leaves its reason in m_error for errorText().
 */
#include "tests/support/PayloadBuilder.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

PayloadBuilder::PayloadBuilder(const QString& workFolder)
    : m_work(workFolder)
{
    // Made at once so that addFile and addPackageSource can write into it.
    QDir().mkpath(contentFolder());
}

QString PayloadBuilder::contentFolder() const
{
    return QDir(m_work).filePath(QStringLiteral("content"));
}

QString PayloadBuilder::archivePath() const
{
    return QDir(m_work).filePath(QStringLiteral("payload.7z"));
}

QString PayloadBuilder::errorText() const
{
    return m_error;
}

QString PayloadBuilder::addFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = QDir(contentFolder()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A write failure is not reported; the path is returned either way.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString PayloadBuilder::addRandomFile(const QString& relative, qint64 size, quint32 seed)
{
    return addFile(relative, randomBytes(size, seed));
}

void PayloadBuilder::addPackageSource(const QString& relativeFolder, const QString& fixtureWxs,
                                      const QStringList& fixtureFiles)
{
    const QString folder = QDir(contentFolder()).filePath(relativeFolder);
    QDir().mkpath(folder);
    // The WiX source goes first, and every file is copied by its bare name, flat into the one
    // folder.
    QStringList files = fixtureFiles;
    files.prepend(fixtureWxs);
    for (const QString& fixture : qAsConst(files)) {
        const QString source = sourcePath(QStringLiteral("tests/fixtures/") + fixture);
        const QString target = QDir(folder).filePath(QFileInfo(fixture).fileName());
        // QFile::copy does not overwrite, so a copy from an earlier call is removed first.
        QFile::remove(target);
        QFile::copy(source, target);
    }
}

void PayloadBuilder::addSevenZipOption(const QString& option)
{
    m_sevenZipOptions << option;
}

bool PayloadBuilder::build(const QString& output, const QByteArray& image, const QByteArray& trailer)
{
    const QString imagePath = QDir(m_work).filePath(QStringLiteral("image.bin"));
    QFile imageFile(imagePath);
    if (!imageFile.open(QIODevice::WriteOnly) || imageFile.write(image) != image.size()) {
        m_error = QStringLiteral("cannot write the image");
        return false;
    }
    imageFile.close();
    // Removed first so a leftover of an earlier build is not taken for this one.
    QFile::remove(archivePath());
    QStringList arguments = {sourcePath(QStringLiteral("scripts/make-payload.sh")), QStringLiteral("--image"),
                             imagePath, QStringLiteral("--content"), contentFolder(), QStringLiteral("--output"),
                             output, QStringLiteral("--archive"), archivePath()};
    for (const QString& option : qAsConst(m_sevenZipOptions))
        arguments << QStringLiteral("--sevenzip-option") << option;
    if (!runTool(QStringLiteral("bash"), arguments, &m_error, QString(), -1))
        return false;
    // The trailer goes after everything the script wrote, at the end of output.
    if (!trailer.isEmpty()) {
        QFile program(output);
        if (!program.open(QIODevice::Append) || program.write(trailer) != trailer.size()) {
            m_error = QStringLiteral("cannot append the trailer");
            return false;
        }
    }
    return true;
}

QByteArray PayloadBuilder::defaultImage()
{
    // Stands for an executable image: a header and some code-like filler.
    QByteArray image("MZ\x90\x00", 4);
    // 4 header bytes plus 8192 filler bytes from seed 7 make 8196 bytes, the same on every call.
    image += randomBytes(8 * 1024, 7);
    return image;
}

QByteArray PayloadBuilder::randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    QRandomGenerator generator(seed);
    const qint64 words = size / 4;
    // Whole 32-bit words come first. For size 10 that is 2 words (8 bytes), and bytes 8 and 9 each
    // take the low byte of one more number. The same size and seed always give the same bytes.
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), words);
    for (qint64 i = words * 4; i < size; ++i)
        bytes[static_cast<int>(i)] = static_cast<char>(generator.generate());
    return bytes;
}

QString PayloadBuilder::sourcePath(const QString& relative)
{
    // The test environment names the source tree.
    return QDir(QString::fromLocal8Bit(qgetenv("BRELT_SOURCE_DIR"))).filePath(relative);
}
