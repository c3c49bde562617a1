#pragma once
// Payload programs for the engine's tests: built by 7zz at test time, and
// damaged on purpose where a test needs it.

#include "tests/support/MachineRootTest.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QString>

namespace SevenZipEdit {

// CRC-32 as 7z uses it.
quint32 crc32(const QByteArray& bytes);

// Replaces `from` by `to` (same length) inside the archive's header, which
// must be stored uncompressed (7zz -mhc=off), and fixes the header CRCs.
bool patchHeader(QByteArray& archive, const QByteArray& from, const QByteArray& to);

// Flips one bit of the CRC the header keeps for an entry with this content.
bool breakEntryCrc(QByteArray& archive, const QByteArray& content);

} // namespace SevenZipEdit

class PayloadTest : public MachineRootTest
{
protected:
    void TearDown() override;

    // Image + marker + archive bytes (+ trailer) as a program file.
    QString writeProgram(const QString& name, const QByteArray& archive, const QByteArray& trailer = QByteArray(),
                         const QByteArray& image = PayloadBuilder::defaultImage());
    static bool writeFile(const QString& path, const QByteArray& bytes);
};
