// libmsi pulls in GLib, whose headers must come before Qt's keywords.
#include <libmsi.h>

#include "Platform/MsiPackageReader.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Drops one GObject reference when a GPtr goes out of scope. A null pointer is skipped, so a GPtr
// can also hold the result of a failed constructor.
struct GObjectDeleter {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectDeleter>;

// Takes ownership of a string the library allocated and frees it with g_free after copying it. A
// null pointer reads as an empty string.
QString takeString(gchar* text)
{
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

// Record fields are numbered from 1, in the order of the query's SELECT list. A SQL null gives a
// null QString.
QString field(const LibmsiRecord* record, guint index)
{
    if (libmsi_record_is_null(record, index))
        return QString();
    return takeString(libmsi_record_get_string(record, index));
}

// A SQL null reads as 0.
int intField(const LibmsiRecord* record, guint index)
{
    if (libmsi_record_is_null(record, index))
        return 0;
    return libmsi_record_get_int(record, index);
}

// Runs the query and hands each row to the visitor; a table that does not
// exist gives no rows.
void forEachRow(LibmsiDatabase* database, const char* sql, const std::function<void(const LibmsiRecord*)>& visit)
{
    GError* error = nullptr;
    GPtr<LibmsiQuery> query(libmsi_query_new(database, sql, &error));
    // An error from building or running the query ends the walk with no rows.
    if (error) {
        g_error_free(error);
        return;
    }
    if (!query || !libmsi_query_execute(query.get(), nullptr, &error)) {
        if (error)
            g_error_free(error);
        return;
    }
    for (;;) {
        // Fetching returns null both after the last row and on an error. Either way the loop ends,
        // and any error is freed below.
        GPtr<LibmsiRecord> record(libmsi_query_fetch(query.get(), &error));
        if (!record)
            break;
        visit(record.get());
    }
    if (error)
        g_error_free(error);
    libmsi_query_close(query.get(), nullptr);
}

// A long file or folder name: "short|long" gives long.
QString longName(const QString& name)
{
    const int bar = name.indexOf(QLatin1Char('|'));
    return bar < 0 ? name : name.mid(bar + 1);
}

QString summaryString(LibmsiSummaryInfo* summary, LibmsiProperty property)
{
    GError* error = nullptr;
    // A property that is not a string gives an empty string.
    if (libmsi_summary_info_get_property_type(summary, property, &error) != LIBMSI_PROPERTY_TYPE_STRING) {
        if (error)
            g_error_free(error);
        return QString();
    }
    const gchar* text = libmsi_summary_info_get_string(summary, property, &error);
    if (error)
        g_error_free(error);
    return QString::fromUtf8(text ? text : "");
}

} // namespace

namespace MsiPackageReader {

readResult_t read(const QString& path, msiPackage_t* package)
{
    *package = msiPackage_t();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return ReadOpenFailed;
    // Installer databases are compound files; anything else is not opened.
    QFile file(path);
    static const QByteArray kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // A file shorter than 8 bytes reads fewer bytes and also fails the comparison.
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != kCompoundFileSignature)
        return ReadOpenFailed;
    // The probe handle is closed before libmsi opens the same path itself.
    file.close();
    GError* error = nullptr;
    // libmsi takes the path in the local 8-bit file name encoding.
    const QByteArray nativePath = QFile::encodeName(path);
    GPtr<LibmsiDatabase> database(libmsi_database_new(nativePath.constData(), LIBMSI_DB_FLAGS_READONLY, nullptr, &error));
    if (!database) {
        if (error)
            g_error_free(error);
        return ReadOpenFailed;
    }
    LibmsiDatabase* db = database.get();
    QSet<QString> tables;
    // Table names are gathered first so that readTable queries only tables that exist.
    forEachRow(db, "SELECT `Name` FROM `_Tables`", [&](const LibmsiRecord* r) { tables.insert(field(r, 1)); });
    const auto readTable = [&](const char* table, const char* sql, const std::function<void(const LibmsiRecord*)>& visit) {
        if (tables.contains(QLatin1String(table)))
            forEachRow(db, sql, visit);
    };

    readTable("Property", "SELECT `Property`, `Value` FROM `Property`",
               [&](const LibmsiRecord* r) { package->properties.insert(field(r, 1), field(r, 2)); });
    // Patch metadata goes into the same map. A name present in both tables keeps the
    // MsiPatchMetadata value because that table is inserted later.
    readTable("MsiPatchMetadata", "SELECT `Property`, `Value` FROM `MsiPatchMetadata`",
               [&](const LibmsiRecord* r) { package->properties.insert(field(r, 1), field(r, 2)); });
    readTable("File", "SELECT `File`, `Component_`, `FileName`, `FileSize` FROM `File`", [&](const LibmsiRecord* r) {
        package->files.append({field(r, 1), field(r, 2), longName(field(r, 3)),
                               static_cast<quint64>(std::max(0, intField(r, 4)))});
    });
    readTable("Component", "SELECT `Component`, `ComponentId`, `Directory_`, `KeyPath` FROM `Component`",
               [&](const LibmsiRecord* r) {
                   package->components.append({field(r, 1), field(r, 2), field(r, 3), field(r, 4)});
               });
    readTable("Directory", "SELECT `Directory`, `Directory_Parent`, `DefaultDir` FROM `Directory`",
               [&](const LibmsiRecord* r) {
                   // Directories are keyed by their Directory key, which is the key
                   // MsiPackageLayout looks them up by.
                   const msiPackageDirectory_t directory{field(r, 1), field(r, 2), field(r, 3)};
                   package->directories.insert(directory.key, directory);
               });
    readTable("Upgrade", "SELECT `UpgradeCode`, `VersionMin`, `VersionMax`, `Attributes`, `ActionProperty` FROM `Upgrade`",
               [&](const LibmsiRecord* r) {
                   package->upgrades.append({field(r, 1), field(r, 2), field(r, 3), intField(r, 4), field(r, 5)});
               });
    readTable("LaunchCondition", "SELECT `Condition`, `Description` FROM `LaunchCondition`",
               [&](const LibmsiRecord* r) { package->launchConditions.append({field(r, 1), field(r, 2)}); });
    readTable("InstallExecuteSequence", "SELECT `Action`, `Sequence` FROM `InstallExecuteSequence`", [&](const LibmsiRecord* r) {
        package->executeSequence.append({field(r, 1), intField(r, 2)});
    });
    // The sort is stable, so actions with equal sequence numbers keep their table order.
    std::stable_sort(package->executeSequence.begin(), package->executeSequence.end(),
                     [](const msiSequenceAction_t& a, const msiSequenceAction_t& b) { return a.sequence < b.sequence; });
    readTable("ActionText", "SELECT `Action`, `Description` FROM `ActionText`",
               [&](const LibmsiRecord* r) { package->actionTexts.insert(field(r, 1), field(r, 2)); });

    // Summary information is optional. A package without it still reads as ReadOk, with both
    // summary strings empty.
    GPtr<LibmsiSummaryInfo> summary(libmsi_summary_info_new(db, 0, &error));
    if (summary) {
        package->summaryTemplate = summaryString(summary.get(), LIBMSI_PROPERTY_TEMPLATE);
        package->summaryRevision = summaryString(summary.get(), LIBMSI_PROPERTY_UUID);
    }
    if (error)
        g_error_free(error);
    return ReadOk;
}

// A braced GUID is 38 characters, so a revision of the form "{GUID}{OLD}" yields only its first 38
// characters. A revision that is shorter, or that does not start with "{", gives an empty string.
QString patchCode(const msiPackage_t& patch)
{
    const QString revision = patch.summaryRevision.trimmed();
    return revision.startsWith(QLatin1Char('{')) && revision.size() >= 38 ? revision.left(38) : QString();
}

QStringList patchTargets(const msiPackage_t& patch)
{
    QStringList targets;
    // Example: " {A};;1033;{B} " gives "{A}" and "{B}". The empty part is skipped, and "1033" has
    // no brace.
    for (const QString& code : patch.summaryTemplate.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (code.trimmed().startsWith(QLatin1Char('{')))
            targets.append(code.trimmed());
    return targets;
}

} // namespace MsiPackageReader
