#pragma once
// Gives each test a fresh machine root in a temporary folder, with a machine
// profile the test can write. Child processes see it through
// BRELT_MACHINE_ROOT; BRELT_MACHINE_OWNER_PID names this process, with which
// the machine's service programs end.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

class MachineRootTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString machineRoot() const;
    QString machinePath(const QString& relative) const;
    void setProfile(const QString& key, const QVariant& value);
    void clearProfile(const QString& key);
    // Entries "Section/Key=value", in order.
    void setProfile(const QStringList& entries);

    // A folder of the test's own beside the machine root.
    QString workPath(const QString& relative = QString()) const;

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_previousRootVariable;
};
