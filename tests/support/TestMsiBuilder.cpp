/*
 * Makes MSI files for tests with the wixl and msibuild tools through runTool. wixSource writes a
 * WiX document for a testMsiPackage_t. buildPackage writes filler files and that document into a
 * temporary folder and runs wixl there, and buildFromSource runs wixl beside an existing source.
 * buildPatch makes a patch with msibuild and fills its MsiPatchMetadata table. Each build function
 * removes an earlier output first and reports a failure through the optional error text.
 */
#include "tests/support/TestMsiBuilder.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamWriter>

namespace {

QString componentGuid(const testMsiPackage_t& package, int index)
{
    // Stable per product and file, so that two builds of one product agree.
    const QUuid uuid = QUuid::createUuidV5(QUuid(package.productCode), QStringLiteral("component-%1").arg(index));
    // Written in braces, in upper case.
    return uuid.toString().toUpper();
}

} // namespace

namespace TestMsiBuilder {

// Builds the text in memory. sourceFolder only changes the File Source attributes, which are bare
// names when it is empty.
QString wixSource(const testMsiPackage_t& package, const QString& sourceFolder)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Wix"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.microsoft.com/wix/2006/wi"));
    xml.writeStartElement(QStringLiteral("Product"));
    xml.writeAttribute(QStringLiteral("Id"), package.productCode);
    xml.writeAttribute(QStringLiteral("Name"), package.productName);
    xml.writeAttribute(QStringLiteral("Language"), QString::number(package.language));
    xml.writeAttribute(QStringLiteral("Version"), package.version);
    xml.writeAttribute(QStringLiteral("Manufacturer"), package.manufacturer);
    xml.writeAttribute(QStringLiteral("UpgradeCode"), package.upgradeCode);

    xml.writeEmptyElement(QStringLiteral("Package"));
    xml.writeAttribute(QStringLiteral("InstallerVersion"), QStringLiteral("200"));
    xml.writeAttribute(QStringLiteral("Compressed"), QStringLiteral("yes"));
    xml.writeAttribute(QStringLiteral("InstallScope"), QStringLiteral("perMachine"));
    if (package.majorUpgrade) {
        xml.writeEmptyElement(QStringLiteral("MajorUpgrade"));
        xml.writeAttribute(QStringLiteral("DowngradeErrorMessage"), QStringLiteral("A newer version is installed."));
        // wixl has no Schedule attribute: another place is set in the sequence.
        const QString after = package.majorUpgradeSchedule.mid(5); // "afterInstallInitialize"
        // Nothing is written for InstallValidate, or for a schedule that does not start with
        // "after", so no RemoveExistingProducts row is added to the sequence then.
        if (package.majorUpgradeSchedule.startsWith(QLatin1String("after")) && after != QLatin1String("InstallValidate")) {
            xml.writeStartElement(QStringLiteral("InstallExecuteSequence"));
            xml.writeEmptyElement(QStringLiteral("RemoveExistingProducts"));
            xml.writeAttribute(QStringLiteral("After"), after);
            xml.writeEndElement();
        }
    }
    xml.writeEmptyElement(QStringLiteral("Media"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("Cabinet"), QStringLiteral("product.cab"));
    xml.writeAttribute(QStringLiteral("EmbedCab"), QStringLiteral("yes"));
    // One Property element per entry, in the container's iteration order.
    for (auto it = package.properties.cbegin(); it != package.properties.cend(); ++it) {
        xml.writeEmptyElement(QStringLiteral("Property"));
        xml.writeAttribute(QStringLiteral("Id"), it.key());
        xml.writeAttribute(QStringLiteral("Value"), it.value());
    }

    xml.writeStartElement(QStringLiteral("Directory"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("TARGETDIR"));
    xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("SourceDir"));
    xml.writeStartElement(QStringLiteral("Directory"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("ProgramFilesFolder"));
    xml.writeStartElement(QStringLiteral("Directory"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("INSTALLDIR"));
    xml.writeAttribute(QStringLiteral("Name"), package.installFolder);
    // Each file gets its own component C<i> holding file F<i>, all in INSTALLDIR under
    // ProgramFilesFolder; the Feature below refers to every component by the same index.
    for (int i = 0; i < package.files.size(); ++i) {
        xml.writeStartElement(QStringLiteral("Component"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("C%1").arg(i));
        xml.writeAttribute(QStringLiteral("Guid"), componentGuid(package, i));
        xml.writeEmptyElement(QStringLiteral("File"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("F%1").arg(i));
        xml.writeAttribute(QStringLiteral("Name"), package.files.at(i).name);
        xml.writeAttribute(QStringLiteral("Source"), sourceFolder.isEmpty() ? package.files.at(i).name
                                                                            : QDir(sourceFolder).filePath(package.files.at(i).name));
        xml.writeEndElement(); // Component
    }
    xml.writeEndElement(); // INSTALLDIR
    xml.writeEndElement(); // ProgramFilesFolder
    xml.writeEndElement(); // TARGETDIR

    xml.writeStartElement(QStringLiteral("Feature"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("Main"));
    xml.writeAttribute(QStringLiteral("Level"), QStringLiteral("1"));
    for (int i = 0; i < package.files.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("ComponentRef"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("C%1").arg(i));
    }
    xml.writeEndElement(); // Feature
    xml.writeEndElement(); // Product
    xml.writeEndElement(); // Wix
    xml.writeEndDocument();
    return text;
}

bool buildPackage(const testMsiPackage_t& package, const QString& outputPath, QString* error)
{
    // Removed with everything in it when the function returns, after wixl has run.
    QTemporaryDir work;
    if (!work.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder");
        return false;
    }
    for (const testMsiFile_t& file : package.files) {
        QFile source(work.filePath(file.name));
        // Each source is file.size bytes of 'x'; a file of size 0 is written empty.
        if (!source.open(QIODevice::WriteOnly) || source.write(QByteArray(file.size, 'x')) != file.size) {
            if (error)
                *error = QStringLiteral("cannot write ") + source.fileName();
            return false;
        }
    }
    const QString wxs = work.filePath(QStringLiteral("package.wxs"));
    QFile source(wxs);
    if (!source.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write ") + wxs;
        return false;
    }
    // wixl wants file sources relative to where it runs.
    source.write(wixSource(package, QString()).toUtf8());
    source.close();
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    QFile::remove(outputPath);
    // wixl runs in the temporary folder, so the output is passed as an absolute path.
    return runTool(QStringLiteral("wixl"), {QStringLiteral("-o"), QFileInfo(outputPath).absoluteFilePath(), wxs}, error,
               work.path());
}

bool buildFromSource(const QString& wxsPath, const QString& outputPath, QString* error)
{
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    QFile::remove(outputPath);
    const QFileInfo source(wxsPath);
    // wixl runs in the source's own folder with the bare file name, so relative File sources in it
    // resolve beside it.
    return runTool(QStringLiteral("wixl"), {QStringLiteral("-o"), QFileInfo(outputPath).absoluteFilePath(), source.fileName()},
               error, source.absolutePath());
}

QString fixtureSource(const QString& name)
{
    // Plain concatenation: with BRELT_SOURCE_DIR unset, the path begins at /tests/fixtures/msi.
    return QString::fromLocal8Bit(qgetenv("BRELT_SOURCE_DIR")) + QStringLiteral("/tests/fixtures/msi/") + name;
}

bool buildPatch(const testMsiPatch_t& patch, const QString& outputPath, QString* error)
{
    QMap<QString, QString> rows = patch.metadata;
    // DisplayName always comes from patch.displayName, replacing one in metadata.
    rows.insert(QStringLiteral("DisplayName"), patch.displayName);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Keys and values are spliced into SQL string literals below, so any single quote stops
        // the build before msibuild runs.
        if (it.key().contains(QLatin1Char('\'')) || it.value().contains(QLatin1Char('\''))) {
            if (error)
                *error = QStringLiteral("quotes are not supported in patch metadata");
            return false;
        }
    }
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    QFile::remove(outputPath);
    // The first call creates the package from the display name, a fixed name, the target product
    // codes joined with ';' and the patch code.
    if (!runTool(QStringLiteral("msibuild"),
             {outputPath, QStringLiteral("-s"), patch.displayName, QStringLiteral("Brelt"),
              patch.targetProductCodes.join(QLatin1Char(';')), patch.patchCode},
             error))
        return false;
    // The metadata table's key is the pair Company and Property; each row is then inserted with an
    // empty Company.
    if (!runTool(QStringLiteral("msibuild"),
             {outputPath, QStringLiteral("-q"),
              QStringLiteral("CREATE TABLE `MsiPatchMetadata` (`Company` CHAR(72), `Property` CHAR(72) NOT NULL, "
                             "`Value` LONGCHAR NOT NULL PRIMARY KEY `Company`, `Property`)")},
             error))
        return false;
    // Rows go in key order, one msibuild call each. With metadata {"Classification": "Update"} and
    // display name "P", the rows are Classification, then DisplayName.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const QString insert = QStringLiteral("INSERT INTO `MsiPatchMetadata` (`Company`, `Property`, `Value`) "
                                              "VALUES ('', '%1', '%2')")
                                   .arg(it.key(), it.value());
        // The first failing insert ends the build with its error, leaving the earlier rows in the
        // file.
        if (!runTool(QStringLiteral("msibuild"), {outputPath, QStringLiteral("-q"), insert}, error))
            return false;
    }
    return true;
}

} // namespace TestMsiBuilder
