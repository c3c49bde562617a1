/*
 * Builds signed variants of the sample installer from its own payload. sampleContent unpacks the
 * sample once into a scratch folder that lasts for the whole test program, and later calls reuse
 * that folder. build packs that content, with some files swapped or added, onto the installer
 * image, then signs the result with the demo chain. translationWith makes a changed .qm file from
 * a demo .ts, which callers can pass to build as a replaced file.
 */
#include "tests/e2e/SampleVariants.h"

#include "Application/Engine/CUnpacker.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSigning.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace SampleVariants {

namespace {

QTemporaryDir& scratch()
{
    // A function-local static, so the folder is made once and lasts until the program exits;
    // whether its sample-content subfolder exists is the only sign that the unpack was already
    // done.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString sampleContent(QString* error)
{
    QTemporaryDir& work = scratch();
    const QString content = work.filePath(QStringLiteral("sample-content"));
    // Already unpacked: the folder is returned and *error is left untouched.
    if (QFileInfo(content).isDir())
        return content;
    // The unpacker's machine root points into the scratch folder for this unpack only; the earlier
    // value is saved so it can be put back afterwards.
    const QByteArray previousRoot = qgetenv("BRELT_MACHINE_ROOT");
    qputenv("BRELT_MACHINE_ROOT", QFile::encodeName(work.filePath(QStringLiteral("unpack-machine"))));
    ProcessTestControl::setModuleFileName(QStringLiteral(SAMPLE_INSTALLER));
    CUnpacker unpacker;
    // Init and UnpackAll report success as 0, and UnpackAll runs only after Init succeeded.
    bool unpacked = unpacker.Init(nullptr) == 0;
    if (unpacked) {
        unpacker.SetTargetRoot(content, QString(), QString());
        unpacked = unpacker.UnpackAll() == 0;
    }
    // This runs whether or not the unpack worked, so later code sees the usual module name and
    // environment again.
    ProcessTestControl::reset();
    qputenv("BRELT_MACHINE_ROOT", previousRoot);
    // Removed so that build does not pack this file into every variant.
    QFile::remove(content + QStringLiteral("/Installer.exe"));
    if (!unpacked) {
        *error = QStringLiteral("the sample's payload could not be unpacked");
        // Without this, the isDir check above would hand a half-filled folder to the next call
        // instead of trying again.
        QDir(content).removeRecursively();
        return QString();
    }
    return content;
}

QString build(const QString& folder, const QString& name, const QMap<QString, QByteArray>& replaced, QString* error)
{
    const QString content = sampleContent(error);
    if (content.isEmpty())
        return QString();
    PayloadBuilder builder(folder + QStringLiteral("/work-") + name);
    // Keys of replaced must be written as relativeFilePath writes them: relative to the content
    // folder, with forward slashes.
    QDirIterator files(content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = QDir(content).relativeFilePath(file);
        builder.addFile(relative, replaced.contains(relative) ? replaced.value(relative) : readFile(file));
    }
    // Keys with no file in the content are added here; keys that match a file were already swapped
    // above, so no file goes in twice.
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
        if (!QFileInfo::exists(content + QLatin1Char('/') + it.key()))
            builder.addFile(it.key(), it.value());
    const QString program = folder + QLatin1Char('/') + name + QStringLiteral(".exe");
    if (!builder.build(program, readFile(QStringLiteral(SAMPLE_INSTALLER_IMAGE)))) {
        *error = builder.errorText();
        return QString();
    }
    TestIdentity signer;
    signer.name = QStringLiteral("Brelt Demo Code Signing");
    signer.certificatePath = QStringLiteral(DEMO_PKI "/signer.crt.pem");
    signer.keyPath = QStringLiteral(DEMO_PKI "/signer.key.pem");
    TestIdentity intermediate;
    intermediate.certificatePath = QStringLiteral(DEMO_PKI "/intermediate.crt.pem");
    intermediate.keyPath = QStringLiteral(DEMO_PKI "/intermediate.key.pem");
    // Signed by the demo signer with its intermediate certificate; on failure, sign fills *error.
    if (!TestSigning::sign(program, signer, {intermediate}, error))
        return QString();
    // Set so the program can be started as a process.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    return program;
}

QByteArray translationWith(const QString& languageCode, const QString& source, const QString& translation,
                           QString* error)
{
    QString ts = QString::fromUtf8(
        readFile(QStringLiteral(BRELT_DEMO_TRANSLATIONS "/installer_2_5_") + languageCode + QStringLiteral(".ts")));
    if (ts.isEmpty()) {
        *error = QStringLiteral("no translation ") + languageCode;
        return QByteArray();
    }
    // Every message of that source, in every context.
    const QString escapedSource = source.toHtmlEscaped();
    // Matches only messages whose translation still equals the source, with exactly this line
    // break and indentation; the text is escaped the way the .ts stores it, so "Next >" is looked
    // for as "Next &gt;".
    const QString from = QStringLiteral("<source>%1</source>\n        <translation>%1</translation>").arg(escapedSource);
    const QString to = QStringLiteral("<source>%1</source>\n        <translation>%2</translation>")
                           .arg(escapedSource, translation.toHtmlEscaped());
    if (!ts.contains(from)) {
        *error = QStringLiteral("the translation has no message ") + source;
        return QByteArray();
    }
    ts.replace(from, to);
    // The folder is removed on return, after the .qm file has been read.
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("in.ts"));
    const QString output = work.filePath(QStringLiteral("out.qm"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(ts.toUtf8()) < 0) {
        *error = QStringLiteral("cannot write ") + input;
        return QByteArray();
    }
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(BRELT_LRELEASE), {QStringLiteral("-silent"), input, QStringLiteral("-qm"), output});
    // Fails on a timeout of 60 seconds, on a non-zero exit, or when lrelease could not be started
    // at all.
    if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0) {
        *error = QStringLiteral("lrelease failed: ") + QString::fromLocal8Bit(lrelease.readAllStandardError());
        return QByteArray();
    }
    return readFile(output);
}

} // namespace SampleVariants
