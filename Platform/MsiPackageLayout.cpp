/*
 * Maps Directory table keys of a package to folder paths on the machine by walking each folder's
 * parent chain upward. A key resolves from the first source that applies: a non-empty entry in the
 * caller's properties, then a standard Windows Installer folder, then its parent's path plus its
 * own target name. The machine root sits at the top of every chain. componentPaths, filePaths and
 * installLocation all go through directoryPath, which resolves the chain again on each call.
 */
#include "Platform/MsiPackageLayout.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinFolders.h"

#include <QDir>
#include <QHash>

namespace {

// The standard folder properties of Windows Installer that the stand-in
// maps onto its special folders.
int standardFolder(const QString& key)
{
    // Keys absent from this table give -1, which resolve takes to mean "not a standard folder".
    static const QHash<QString, int> folders = {
        {QStringLiteral("ProgramFilesFolder"), WinFolders::CSIDL_PROGRAM_FILESX86},
        {QStringLiteral("ProgramFiles64Folder"), WinFolders::CSIDL_PROGRAM_FILES},
        {QStringLiteral("CommonFilesFolder"), WinFolders::CSIDL_PROGRAM_FILES_COMMONX86},
        {QStringLiteral("CommonFiles64Folder"), WinFolders::CSIDL_PROGRAM_FILES_COMMON},
        {QStringLiteral("CommonAppDataFolder"), WinFolders::CSIDL_COMMON_APPDATA},
        {QStringLiteral("AppDataFolder"), WinFolders::CSIDL_APPDATA},
        {QStringLiteral("LocalAppDataFolder"), WinFolders::CSIDL_LOCAL_APPDATA},
        {QStringLiteral("WindowsFolder"), WinFolders::CSIDL_WINDOWS},
        {QStringLiteral("SystemFolder"), WinFolders::CSIDL_SYSTEM},
    };
    return folders.value(key, -1);
}

// Gives "/" separators, no doubled separators and no trailing "/": "C:\Apps\\Tool\" becomes
// "C:/Apps/Tool". The size check keeps a lone "/".
QString cleanFolder(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QDir::cleanPath(path);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// "target:source" gives target; "short|long" gives long.
QString targetName(const QString& defaultDir)
{
    // Example: "APP~1|App:SRC~1|Src" keeps "APP~1|App" before the colon, then "App" after the bar.
    QString name = defaultDir.section(QLatin1Char(':'), 0, 0);
    const int bar = name.indexOf(QLatin1Char('|'));
    return bar < 0 ? name : name.mid(bar + 1);
}

// Example: INSTALLDIR sits under ProgramFilesFolder and has DefaultDir "APP~1|App", and no
// property sets it. Its parent resolves through SHGetFolderPath, and "/App" is appended.
QString resolve(const msiPackage_t& package, const QString& key, const QMap<QString, QString>& properties, int depth)
{
    // An empty property value is ignored, so passing INSTALLDIR= does not move the folder.
    if (properties.contains(key) && !properties.value(key).isEmpty())
        return cleanFolder(properties.value(key));
    const int csidl = standardFolder(key);
    if (csidl >= 0) {
        QString path;
        if (WinFolders::SHGetFolderPath(csidl, &path) == S_OK)
            return cleanFolder(path);
    }
    const auto it = package.directories.constFind(key);
    // An unknown key, an empty or self parent, and a chain deeper than 64 levels all end at the
    // machine root. The depth limit keeps a looping parent chain from recursing without end.
    if (it == package.directories.constEnd() || it->parent.isEmpty() || it->parent == key || depth > 64)
        return Machine::rootPath(); // TARGETDIR: the root of the machine's drive
    const QString parent = resolve(package, it->parent, properties, depth + 1);
    const QString name = targetName(it->defaultDir);
    // A "." name places the folder at its parent's path.
    if (name.isEmpty() || name == QLatin1String("."))
        return parent;
    return parent + QLatin1Char('/') + name;
}

} // namespace

namespace MsiPackageLayout {

QString directoryPath(const msiPackage_t& package, const QString& directory, const QMap<QString, QString>& properties)
{
    return resolve(package, directory, properties, 0);
}

QMap<QString, QString> componentPaths(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    QHash<QString, QString> fileNames;
    for (const msiPackageFile_t& file : package.files)
        fileNames.insert(file.key, file.name);
    QMap<QString, QString> paths;
    for (const msiPackageComponent_t& component : package.components) {
        if (component.componentId.isEmpty())
            continue;
        const QString folder = directoryPath(package, component.directory, properties);
        const auto file = fileNames.constFind(component.keyPath);
        // Codes are upper-cased so lookups ignore case, and a later component with the same code
        // replaces an earlier one. A key path that names no file gives the folder itself.
        paths.insert(component.componentId.toUpper(),
                     file == fileNames.constEnd() ? folder : folder + QLatin1Char('/') + file.value());
    }
    return paths;
}

QStringList filePaths(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    QHash<QString, QString> folders;
    for (const msiPackageComponent_t& component : package.components)
        folders.insert(component.key, directoryPath(package, component.directory, properties));
    QStringList paths;
    for (const msiPackageFile_t& file : package.files) {
        const auto folder = folders.constFind(file.component);
        // Files whose component is missing from the Component table, and files without a name, are
        // left out. The rest keep File table order.
        if (folder != folders.constEnd() && !file.name.isEmpty())
            paths.append(folder.value() + QLatin1Char('/') + file.name);
    }
    return paths;
}

QString installLocation(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    // INSTALLDIR is tried first. A key counts when it is a Directory row or a supplied property,
    // even one with an empty value.
    for (const QString& key : {QStringLiteral("INSTALLDIR"), QStringLiteral("APPLICATIONFOLDER")}) {
        if (package.directories.contains(key) || properties.contains(key))
            return directoryPath(package, key, properties);
    }
    return QString();
}

} // namespace MsiPackageLayout
