// Database handles of the Windows Installer stand-in: a read-only database
// opened through libmsi, views of SQL queries on it and their records.

// libmsi pulls in GLib, whose headers must come before Qt's keywords.
#include <libmsi.h>
// GLib's TRUE and FALSE macros would hide the stand-in's constants.
#undef TRUE
#undef FALSE

#include "Platform/MsiPackageReader.h"
#include "Platform/MsiProperties.h"
#include "Platform/WinMsi.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <memory>
#include <mutex>

namespace {

// Deleter for both the unique_ptr and the shared_ptr holders. It drops one GObject reference and
// ignores null.
struct GObjectUnref {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
using DatabasePtr = std::shared_ptr<LibmsiDatabase>;

// One record type for all three handle kinds. A database uses database; a view uses database,
// query and executed; a record uses fields only.
struct msiHandleObject_t {
    enum Kind { Database, View, Record } kind = Database;
    // A view keeps its database alive, as Windows does.
    DatabasePtr database;
    std::unique_ptr<LibmsiQuery, GObjectUnref> query;
    bool executed = false;
    QStringList fields; // a record's fields, from 1; a null field reads as empty
};

// Handles count up from 1 and are never reused in a process; 0 is what the functions write on
// failure.
struct HandleTable {
    std::mutex mutex;
    WinMsi::MSIHANDLE next = 1;
    QMap<WinMsi::MSIHANDLE, std::shared_ptr<msiHandleObject_t>> objects;
};

HandleTable& table()
{
    static HandleTable* t = new HandleTable; // handles may be closed after main()
    return *t;
}

WinMsi::MSIHANDLE add(std::shared_ptr<msiHandleObject_t> object)
{
    std::lock_guard<std::mutex> lock(table().mutex);
    // Taken and incremented under the lock, so concurrent adds get distinct handles.
    const WinMsi::MSIHANDLE handle = table().next++;
    table().objects.insert(handle, std::move(object));
    return handle;
}

std::shared_ptr<msiHandleObject_t> find(WinMsi::MSIHANDLE handle, msiHandleObject_t::Kind kind)
{
    std::lock_guard<std::mutex> lock(table().mutex);
    // An unknown handle gives a null pointer. So does a handle of another kind, so a view handle
    // passed as a record gives ERROR_INVALID_HANDLE.
    const auto object = table().objects.value(handle);
    return object && object->kind == kind ? object : nullptr;
}

// The GLib error details are dropped; callers learn the outcome from the returned pointer or flag.
void clear(GError** error)
{
    if (*error) {
        g_error_free(*error);
        *error = nullptr;
    }
}

} // namespace

namespace WinMsi {

UINT MsiVerifyPackage(const QString& packagePath)
{
    msiPackage_t package;
    if (MsiPackageReader::read(packagePath, &package) != MsiPackageReader::ReadOk)
        return ERROR_INSTALL_PACKAGE_OPEN_FAILED;
    // The package is read by MsiPackageReader, not libmsi. A readable package without a
    // ProductCode counts as invalid.
    return package.property(QStringLiteral("ProductCode")).isEmpty() ? ERROR_INSTALL_PACKAGE_INVALID : ERROR_SUCCESS;
}

UINT MsiOpenDatabase(const QString& databasePath, int persist, MSIHANDLE* database)
{
    // Only read-only opening is accepted. On these parameter errors *database is not written, but
    // from here on it is 0 until success.
    if (!database || persist != MSIDBOPEN_READONLY || databasePath.isEmpty())
        return ERROR_INVALID_PARAMETER;
    *database = 0;
    // Installer databases are compound files; libmsi is not handed anything else.
    QFile file(databasePath);
    static const QByteArray kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // isFile comes first, so folders are refused. A file shorter than 8 bytes reads short and
    // fails the comparison.
    if (!QFileInfo(databasePath).isFile() || !file.open(QIODevice::ReadOnly) || file.read(8) != kCompoundFileSignature)
        return ERROR_OPEN_FAILED;
    file.close();
    GError* error = nullptr;
    LibmsiDatabase* opened =
        libmsi_database_new(QFile::encodeName(databasePath).constData(), LIBMSI_DB_FLAGS_READONLY, nullptr, &error);
    clear(&error);
    if (!opened)
        return ERROR_OPEN_FAILED;
    auto object = std::make_shared<msiHandleObject_t>();
    object->kind = msiHandleObject_t::Database;
    // Shared so each view holds its database: closing the database handle leaves open views
    // working.
    object->database = DatabasePtr(opened, GObjectUnref());
    *database = add(object);
    return ERROR_SUCCESS;
}

UINT MsiDatabaseOpenView(MSIHANDLE database, const QString& query, MSIHANDLE* view)
{
    if (!view)
        return ERROR_INVALID_PARAMETER;
    *view = 0;
    const auto db = find(database, msiHandleObject_t::Database);
    if (!db)
        return ERROR_INVALID_HANDLE;
    GError* error = nullptr;
    // The query text is passed as UTF-8; any libmsi parse failure is reported as a syntax error.
    LibmsiQuery* opened = libmsi_query_new(db->database.get(), query.toUtf8().constData(), &error);
    clear(&error);
    if (!opened)
        return ERROR_BAD_QUERY_SYNTAX;
    auto object = std::make_shared<msiHandleObject_t>();
    object->kind = msiHandleObject_t::View;
    object->database = db->database;
    object->query.reset(opened);
    *view = add(object);
    return ERROR_SUCCESS;
}

UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE record)
{
    const auto object = find(view, msiHandleObject_t::View);
    if (!object)
        return ERROR_INVALID_HANDLE;
    // Only 0 is accepted: parameter records are not supported.
    if (record != 0)
        return ERROR_INVALID_PARAMETER;
    GError* error = nullptr;
    const bool executed = libmsi_query_execute(object->query.get(), nullptr, &error);
    clear(&error);
    // A failed execute clears the flag, so later fetches fail until an execute succeeds.
    object->executed = executed;
    return executed ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record)
{
    if (!record)
        return ERROR_INVALID_PARAMETER;
    *record = 0;
    const auto object = find(view, msiHandleObject_t::View);
    if (!object)
        return ERROR_INVALID_HANDLE;
    if (!object->executed)
        return ERROR_INSTALL_FAILURE;
    GError* error = nullptr;
    // The libmsi row is released when this scope ends; the record handle keeps only copied
    // strings.
    std::unique_ptr<LibmsiRecord, GObjectUnref> row(libmsi_query_fetch(object->query.get(), &error));
    clear(&error);
    if (!row)
        return ERROR_NO_MORE_ITEMS;
    auto fetched = std::make_shared<msiHandleObject_t>();
    fetched->kind = msiHandleObject_t::Record;
    const guint count = libmsi_record_get_field_count(row.get());
    // Fields run from 1 to count and land at index i-1 in fields.
    for (guint i = 1; i <= count; ++i) {
        const bool isNull = libmsi_record_is_null(row.get(), i);
        // A null field stores an empty string; g_free accepts the null pointer.
        gchar* text = isNull ? nullptr : libmsi_record_get_string(row.get(), i);
        fetched->fields.append(QString::fromUtf8(text ? text : ""));
        g_free(text);
    }
    *record = add(fetched);
    return ERROR_SUCCESS;
}

UINT MsiRecordGetString(MSIHANDLE record, UINT field, QString* value, DWORD* valueSize)
{
    const auto object = find(record, msiHandleObject_t::Record);
    if (!object)
        return ERROR_INVALID_HANDLE;
    if (value && !valueSize)
        return ERROR_INVALID_PARAMETER;
    // Field 0 and fields past the last read as empty, as a null field does.
    const bool present = field >= 1 && int(field) <= object->fields.size();
    return MsiProperties::answerText(present ? object->fields.at(int(field) - 1) : QString(), value, valueSize);
}

UINT MsiCloseHandle(MSIHANDLE handle)
{
    std::shared_ptr<msiHandleObject_t> object;
    {
        std::lock_guard<std::mutex> lock(table().mutex);
        // The object leaves the table under the lock but is destroyed after the lock is released,
        // together with any libmsi objects it held last. A second close of the same handle gives
        // ERROR_INVALID_HANDLE.
        object = table().objects.take(handle);
    }
    return object ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace WinMsi
