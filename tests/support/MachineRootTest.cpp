/*
 * Gives each test a temporary folder holding a machine root and a work folder. SetUp points
 * BRELT_MACHINE_ROOT and the platform's root override at the machine root, and TearDown undoes
 * both in reverse order. The other helpers only build paths below that folder or forward profile
 * values to MachineTestControl, so they need SetUp to have run.
 */
#include "tests/support/MachineRootTest.h"

#include "Platform/testing/MachineTestControl.h"
#include "Platform/testing/ProcessTestControl.h"
#include "Platform/testing/ServicesTestControl.h"

#include <QCoreApplication>
#include <QDir>

void MachineRootTest::SetUp()
{
    m_temp = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_temp->isValid());
    QDir(m_temp->path()).mkpath(QStringLiteral("machine"));
    QDir(m_temp->path()).mkpath(QStringLiteral("work"));
    // Kept so TearDown can restore it; an empty variable and an unset one both end up unset there.
    m_previousRootVariable = qgetenv("BRELT_MACHINE_ROOT");
    const QString root = QDir(m_temp->path()).filePath(QStringLiteral("machine"));
    qputenv("BRELT_MACHINE_ROOT", QFile::encodeName(root));
    // Service programs of this machine end with this process, also when it
    // dies before TearDown.
    qputenv("BRELT_MACHINE_OWNER_PID", QByteArray::number(QCoreApplication::applicationPid()));
    MachineTestControl::setRootOverride(root);
}

void MachineRootTest::TearDown()
{
    // No service process of this machine outlives the test.
    ServicesTestControl::killAll();
    ProcessTestControl::reset();
    MachineTestControl::setRootOverride(QString());
    qunsetenv("BRELT_MACHINE_OWNER_PID");
    if (m_previousRootVariable.isEmpty())
        qunsetenv("BRELT_MACHINE_ROOT");
    else
        qputenv("BRELT_MACHINE_ROOT", m_previousRootVariable);
    // The folder and everything below it go last, after the services are killed and the override
    // and variables are cleared.
    m_temp.reset();
}

QString MachineRootTest::machineRoot() const
{
    return QDir(m_temp->path()).filePath(QStringLiteral("machine"));
}

QString MachineRootTest::machinePath(const QString& relative) const
{
    return QDir(machineRoot()).filePath(relative);
}

void MachineRootTest::setProfile(const QString& key, const QVariant& value)
{
    MachineTestControl::setProfileValue(key, value);
}

void MachineRootTest::clearProfile(const QString& key)
{
    MachineTestControl::clearProfileValue(key);
}

void MachineRootTest::setProfile(const QStringList& entries)
{
    // Splits at the first '=': "Setup/Mode=a=b" sets Setup/Mode to "a=b", and an entry without '='
    // sets an empty value.
    for (const QString& entry : entries)
        setProfile(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
}

QString MachineRootTest::workPath(const QString& relative) const
{
    const QString work = QDir(m_temp->path()).filePath(QStringLiteral("work"));
    return relative.isEmpty() ? work : QDir(work).filePath(relative);
}
