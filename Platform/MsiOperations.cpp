// The four installing calls of the Windows Installer stand-in: what each
// plays and what it records in the product database.

#include "Platform/MsiCallScript.h"
#include "Platform/MsiInstalledFiles.h"
#include "Platform/MsiPackageLayout.h"
#include "Platform/MsiProperties.h"
#include "Platform/MsiSession.h"
#include "Platform/WinFolders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Bits of an Upgrade table row's attributes: only-detect rows fill the action property but don't
// mark the product for removal, and the two inclusive bits make the VersionMin and VersionMax
// limits themselves count as in range.
constexpr int kUpgradeOnlyDetect = 0x2;
constexpr int kUpgradeMinInclusive = 0x100;
constexpr int kUpgradeMaxInclusive = 0x200;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString folderOf(const QString& path)
{
    // The package's folder with a trailing slash, the form stored as InstallSource, added to the
    // sources list and used as lastUsedSource, and the one findPackage appends PackageName to.
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// An empty limit doesn't bound. Example: with VersionMin 1.0, version 1.0 gives c == 0, which is
// out of range unless the min-inclusive bit is set; version 1.2 is in range either way.
bool inVersionRange(const QString& version, const msiUpgradeRow_t& row)
{
    if (!row.versionMin.isEmpty()) {
        const int c = MsiProperties::compareVersions(version, row.versionMin);
        if ((row.attributes & kUpgradeMinInclusive) ? c < 0 : c <= 0)
            return false;
    }
    if (!row.versionMax.isEmpty()) {
        const int c = MsiProperties::compareVersions(version, row.versionMax);
        if ((row.attributes & kUpgradeMaxInclusive) ? c > 0 : c >= 0)
            return false;
    }
    return true;
}

// Launch conditions of the forms "PROPERTY" and "NOT PROPERTY"; any other
// form is taken as met.
bool conditionMet(const QString& condition, const QMap<QString, QString>& properties)
{
    // simplified collapses runs of blanks, so NOT followed by several spaces is still seen.
    // Example: NOT Installed checks that Installed is empty; VersionNT >= 500 holds a blank and a
    // > and so counts as met.
    QString text = condition.simplified();
    bool negate = false;
    if (text.startsWith(QLatin1String("NOT "), Qt::CaseInsensitive)) {
        negate = true;
        text = text.mid(4).trimmed();
    }
    for (const QChar c : text)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('.'))
            return true;
    // A property counts as set when its value is not empty; a missing property counts as unset.
    const bool set = !properties.value(text).isEmpty();
    return negate ? !set : set;
}

// The product's cached package and patches, which go with the product.
QStringList cachedFiles(const msiProduct_t& product)
{
    // A product with no LocalPackage adds an empty name here, which commit skips when it deletes.
    QStringList files{product.value(QStringLiteral("LocalPackage"))};
    for (const msiAppliedPatch_t& patch : product.patches)
        files.append(patch.localPackage);
    return files;
}

// Only public properties (upper case) stay with the product.
QMap<QString, QString> publicProperties(const QMap<QString, QString>& properties)
{
    QMap<QString, QString> result;
    // Keys with no lower-case letters pass: INSTALLDIR stays, ProductName goes.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        if (it.key() == it.key().toUpper())
            result.insert(it.key(), it.value());
    return result;
}

} // namespace

// Takes the names shown in messages from a package's Property table; the overload below reads the
// same four values from an installed product's record, whose keys differ.
void MsiSession::setProduct(const QMap<QString, QString>& packageProperties)
{
    m_productName = packageProperties.value(QStringLiteral("ProductName"));
    m_productVersion = packageProperties.value(QStringLiteral("ProductVersion"));
    m_productLanguage = packageProperties.value(QStringLiteral("ProductLanguage"));
    m_manufacturer = packageProperties.value(QStringLiteral("Manufacturer"));
}

void MsiSession::setProduct(const msiProduct_t& product)
{
    m_productName = product.value(QStringLiteral("InstalledProductName"));
    m_productVersion = product.value(QStringLiteral("VersionString"));
    m_productLanguage = product.value(QStringLiteral("Language"));
    m_manufacturer = product.value(QStringLiteral("Publisher"));
}

QString MsiSession::cachePackage(const QString& path, const QString& suffix)
{
    QString windows;
    // Without the Windows folder nothing is cached; the empty result is the failure every caller
    // checks.
    if (WinFolders::SHGetFolderPath(WinFolders::CSIDL_WINDOWS, &windows) != S_OK)
        return QString();
    const QString folder = windows + QStringLiteral("/Installer");
    QDir().mkpath(folder);
    // Names are random hexadecimal numbers plus suffix; up to 16 names are tried before giving up,
    // and an existing file is never overwritten.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QString::number(QRandomGenerator::global()->generate(), 16) + suffix;
        const QString target = folder + QLatin1Char('/') + name;
        if (!QFile::exists(target))
            return QFile::copy(path, target) ? target : QString();
    }
    return QString();
}

bool MsiSession::commit(const std::function<void(MsiProductDatabase::products_t&)>& change,
                        const QStringList& obsoleteFiles)
{
    const bool written = MsiProductDatabase::update([&](MsiProductDatabase::products_t& products) {
        change(products);
        return true;
    });
    // On failure the call's failure code becomes ERROR_INSTALL_FAILURE and no obsolete file is
    // deleted.
    if (!written) {
        m_log.verbose(QStringLiteral("The product database could not be written."));
        m_failure = ERROR_INSTALL_FAILURE;
        return false;
    }
    // Cached files are deleted only after the database is written, so a failed write never leaves
    // a record pointing at a deleted package.
    for (const QString& file : obsoleteFiles)
        if (!file.isEmpty())
            QFile::remove(file);
    return true;
}

// Fills package and answers true with the first copy whose ProductCode matches the product's,
// compared case-insensitively. The cached LocalPackage is tried first unless fromSource is set,
// then the last used source, then each listed source folder. source stays empty when the cached
// copy matched and holds the folder, with a trailing slash, when a source folder did.
bool MsiSession::findPackage(const msiProduct_t& product, bool fromSource, msiPackage_t* package, QString* source)
{
    source->clear();
    const auto matches = [&](const QString& path) {
        return MsiPackageReader::read(path, package) == MsiPackageReader::ReadOk
            && sameText(package->property(QStringLiteral("ProductCode")), product.productCode);
    };
    if (!fromSource && matches(product.value(QStringLiteral("LocalPackage"))))
        return true;
    QStringList sources = product.sources;
    if (!product.lastUsedSource.isEmpty())
        sources.prepend(product.lastUsedSource);
    for (const QString& folder : sources) {
        QString path = folder;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        if (matches(path + product.value(QStringLiteral("PackageName")))) {
            *source = path;
            return true;
        }
    }
    *package = msiPackage_t();
    return false;
}

UINT MsiSession::beginOnPackage(const QString& call, const QString& packagePath, const QString& commandLine,
                               QMap<QString, QString>* properties, msiPackage_t* package, UINT openFailed)
{
    // A nonzero answer from begin or end is the call's final result; 0 means the caller goes on
    // with properties and package filled.
    if (const UINT ended = begin(call, packagePath, commandLine, properties))
        return ended;
    if (MsiPackageReader::read(packagePath, package) != MsiPackageReader::ReadOk)
        return end(openFailed);
    return 0;
}

// Answers 0 and fills product and the session's product names when productCode is registered;
// otherwise ends the call with ERROR_UNKNOWN_PRODUCT and answers that result.
UINT MsiSession::findProduct(const QString& productCode, msiProduct_t* product)
{
    if (!MsiProductDatabase::find(productCode, product))
        return end(ERROR_UNKNOWN_PRODUCT);
    setProduct(*product);
    return 0;
}

UINT MsiSession::install(const QString& packagePath, const QString& commandLine)
{
    QMap<QString, QString> properties;
    msiPackage_t package;
    if (const UINT ended = beginOnPackage(QStringLiteral("MsiInstallProduct"), packagePath, commandLine, &properties,
                                          &package, ERROR_INSTALL_PACKAGE_OPEN_FAILED))
        return ended;
    const QString productCode = package.property(QStringLiteral("ProductCode"));
    // Both are needed: ProductCode keys the product database and ProductVersion is compared when
    // the product is installed again.
    if (productCode.isEmpty() || package.property(QStringLiteral("ProductVersion")).isEmpty())
        return end(ERROR_INSTALL_PACKAGE_INVALID);
    setProduct(package.properties);

    msiProduct_t installed;
    const bool isInstalled = MsiProductDatabase::find(productCode, &installed);
    // An installed product with REMOVE set to ALL, in any letter case, is uninstalled with this
    // package instead of installed.
    if (isInstalled && sameText(properties.value(QStringLiteral("REMOVE")), QStringLiteral("ALL"))) {
        useScript(package.properties, KindRemove);
        return removeProduct(installed, package);
    }
    if (isInstalled && !properties.contains(QStringLiteral("REINSTALL"))) {
        // Without REINSTALL, an installed product accepts this package only when both its version
        // and its package code match; any other package of the same product is refused.
        if (MsiProperties::compareVersions(installed.value(QStringLiteral("VersionString")),
                                           package.property(QStringLiteral("ProductVersion")))
                != 0
            || installed.packageCode != package.summaryRevision) {
            m_log.message(WinMsi::INSTALLMESSAGE_INFO,
                          QStringLiteral("Another version of this product is already installed."), 0, false);
            return end(ERROR_PRODUCT_VERSION);
        }
        // The same package again: maintenance without changes.
        useScript(package.properties, KindRepair);
        const QString source = folderOf(packagePath);
        return maintainProduct(installed, package, [&](msiProduct_t& product) { product.lastUsedSource = source; });
    }

    useScript(package.properties, KindInstall);
    // When the script's result is one that ends the call early, no action plays and that result
    // becomes the call's.
    if (MsiCallScript::endsEarly(m_script.result))
        return end(static_cast<UINT>(m_script.result));

    // known holds the package properties overlaid by the call's and grows as FindRelatedProducts
    // sets action properties; LaunchConditions and the property dump read it.
    QMap<QString, QString> known = package.properties;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        known.insert(it.key(), it.value());
    QStringList related; // older products of the family that this package replaces
    // The packages of those removed inside this script, whose files go.
    QList<QPair<msiPackage_t, QMap<QString, QString> > > replaced;
    // Whether RemoveExistingProducts is among the package's scripted actions decides whether
    // related products are removed inside this install's transaction or in transactions of their
    // own.
    const bool removesInScript =
        MsiPlan::scriptedActions(package).contains(QStringLiteral("RemoveExistingProducts"));
    QList<msiPlanOperation_t> operations{MsiPlan::installOperation(package, properties)};

    // Answers the outcome of each action name play passes in; action names not handled here
    // complete with no effect.
    const effect_t effect = [&](const QString& action) -> outcome_t {
        if (action == QLatin1String("FindRelatedProducts")) {
            for (const msiUpgradeRow_t& row : package.upgrades) {
                QStringList found;
                // Example: a row with VersionMax 2.0 and no inclusive bits matches an installed
                // 1.5 with the same UpgradeCode but not 2.0; the product being installed is never
                // matched against itself.
                for (const msiProduct_t& product : MsiProductDatabase::products()) {
                    if (!sameText(product.upgradeCode, row.upgradeCode) || sameText(product.productCode, productCode)
                        || !inVersionRange(product.value(QStringLiteral("VersionString")), row))
                        continue;
                    found.append(product.productCode);
                    // Only-detect matches still go into found, so the action property lists them,
                    // but they are not queued for removal; a product matched by several rows is
                    // queued once.
                    if (!(row.attributes & kUpgradeOnlyDetect) && !related.contains(product.productCode))
                        related.append(product.productCode);
                }
                if (!found.isEmpty() && !row.actionProperty.isEmpty()) {
                    // Several matches are joined with semicolons in the row's action property.
                    known.insert(row.actionProperty, found.join(QLatin1Char(';')));
                    m_log.verbose(QStringLiteral("Related products %1: %2").arg(row.actionProperty, found.join(QLatin1Char(';'))));
                }
            }
            if (removesInScript) {
                // In the script: one transaction removes the old and installs the new.
                for (const QString& code : related) {
                    msiProduct_t old;
                    msiPackage_t oldPackage;
                    QString source;
                    if (MsiProductDatabase::find(code, &old)) {
                        findPackage(old, false, &oldPackage, &source);
                        // Prepending puts each old product's removal before the new install in the
                        // operation list.
                        operations.prepend(MsiPlan::removeOperation(oldPackage, old.properties));
                        replaced.append({oldPackage, old.properties});
                    }
                }
            }
        } else if (action == QLatin1String("LaunchConditions")) {
            for (const msiLaunchCondition_t& condition : package.launchConditions) {
                // The first unmet condition shows its description as a warning and fails the
                // install; later conditions aren't checked.
                if (conditionMet(condition.condition, known))
                    continue;
                send(WinMsi::INSTALLMESSAGE_ERROR | MB_OK | MB_ICONWARNING, condition.description);
                m_failure = ERROR_INSTALL_FAILURE;
                return Failed;
            }
        } else if (action == QLatin1String("RemoveExistingProducts")) {
            // Before the script: the old products go in transactions of their own.
            const outcome_t outcome = removeRelated(related);
            // Cleared so the commit below doesn't take these products out of the database a second
            // time.
            related.clear();
            return outcome;
        }
        return Completed;
    };
    outcome_t outcome = play(package, operations, effect);
    if (outcome == Completed) {
        // The package is cached only after the actions completed; an empty path means caching
        // failed, which fails the install below.
        const QString localPackage = cachePackage(packagePath, QStringLiteral(".msi"));
        QStringList obsolete;
        const auto change = [&](MsiProductDatabase::products_t& products) {
            if (removesInScript) {
                for (const QString& code : related) {
                    // take on a code no longer present yields an empty product, whose empty
                    // LocalPackage commit skips.
                    obsolete += cachedFiles(products.take(MsiProductDatabase::key(code)));
                }
            }
            // Reached with an installed product only when REINSTALL was given: the existing record
            // is updated, keeping its sources and patches, and its old cached package is queued
            // for deletion.
            msiProduct_t product = isInstalled ? installed : msiProduct_t();
            if (isInstalled)
                obsolete.append(product.value(QStringLiteral("LocalPackage")));
            const QString source = folderOf(packagePath);
            product.productCode = productCode;
            product.upgradeCode = package.property(QStringLiteral("UpgradeCode"));
            product.packageCode = package.summaryRevision;
            product.info.insert(QStringLiteral("VersionString"), package.property(QStringLiteral("ProductVersion")));
            product.info.insert(QStringLiteral("InstalledProductName"), package.property(QStringLiteral("ProductName")));
            product.info.insert(QStringLiteral("Publisher"), package.property(QStringLiteral("Manufacturer")));
            product.info.insert(QStringLiteral("Language"), package.property(QStringLiteral("ProductLanguage")));
            product.info.insert(QStringLiteral("PackageName"), QFileInfo(packagePath).fileName());
            product.info.insert(QStringLiteral("InstallSource"), source);
            product.info.insert(QStringLiteral("LocalPackage"), localPackage);
            product.info.insert(QStringLiteral("InstallLocation"), MsiPackageLayout::installLocation(package, properties));
            product.info.insert(QStringLiteral("InstallDate"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
            // Only an ALLUSERS of exactly 1 records 1; empty, 2 or any other value records 0.
            product.info.insert(QStringLiteral("AssignmentType"),
                                known.value(QStringLiteral("ALLUSERS")) == QLatin1String("1") ? QStringLiteral("1")
                                                                                               : QStringLiteral("0"));
            product.components = MsiPackageLayout::componentPaths(package, properties);
            if (!product.sources.contains(source))
                product.sources.append(source);
            product.lastUsedSource = source;
            // The record keeps the call's public properties, not known, so package defaults aren't
            // stored; later removal and maintenance build their operations from these.
            product.properties = publicProperties(properties);
            products.insert(MsiProductDatabase::key(productCode), product);
        };
        QString unwritten;
        // Files are written before the database commit, so a file failure never leaves a
        // registered product; on failure write has already deleted its own files.
        const bool filesWritten = MsiInstalledFiles::write(package, properties, &unwritten);
        if (!filesWritten)
            m_log.verbose(QStringLiteral("The file %1 could not be written.").arg(unwritten));
        // Any of the three failures deletes this install's files, when they were written, and its
        // cached package; with an empty cache path or unwritten files commit never runs, so the
        // database is untouched.
        if (localPackage.isEmpty() || !filesWritten || !commit(change, obsolete)) {
            if (filesWritten)
                MsiInstalledFiles::remove(package, properties);
            QFile::remove(localPackage);
            m_failure = ERROR_INSTALL_FAILURE;
            outcome = Failed;
        } else {
            // What the replaced products had and this one has not goes.
            const QStringList kept = MsiPackageLayout::filePaths(package, properties);
            for (const auto& old : qAsConst(replaced))
                MsiInstalledFiles::remove(old.first, old.second, kept);
            m_log.verbose(QStringLiteral("Product %1 registered.").arg(productCode));
        }
    }
    // Runs whatever the outcome; values of the properties listed in MsiHiddenProperties, separated
    // by semicolons, are masked.
    m_log.propertyDump(known, known.value(QStringLiteral("MsiHiddenProperties")).split(QLatin1Char(';')));
    return conclude(outcome);
}

MsiSession::outcome_t MsiSession::removeRelated(const QStringList& productCodes)
{
    // m_scripted is put back before returning, also when a removal fails.
    const bool scripted = m_scripted;
    m_scripted = false; // what the test asked for belongs to the package being installed
    outcome_t outcome = Completed;
    // Each old product is removed in its own run and database commit; a code no longer installed
    // is skipped, and the first failure stops the rest and is returned.
    for (const QString& code : productCodes) {
        msiProduct_t old;
        if (!MsiProductDatabase::find(code, &old))
            continue;
        msiPackage_t package;
        QString source;
        findPackage(old, false, &package, &source);
        const QList<msiPlanOperation_t> operations{MsiPlan::removeOperation(package, old.properties)};
        outcome = runScripts(package, operations);
        if (outcome != Completed)
            break;
        if (!commit([&](MsiProductDatabase::products_t& products) { products.remove(MsiProductDatabase::key(code)); },
                    cachedFiles(old))) {
            outcome = Failed;
            break;
        }
        // Files go only after the record is gone, so a failed commit leaves the old product
        // registered with its files.
        MsiInstalledFiles::remove(package, old.properties);
        m_log.verbose(QStringLiteral("Related product %1 removed.").arg(code));
    }
    m_scripted = scripted;
    return outcome;
}

UINT MsiSession::removeProduct(const msiProduct_t& product, const msiPackage_t& package)
{
    if (MsiCallScript::endsEarly(m_script.result))
        return end(static_cast<UINT>(m_script.result));
    QList<msiPlanOperation_t> operations{MsiPlan::removeOperation(package, product.properties)};
    outcome_t outcome = play(package, operations, effect_t());
    if (outcome == Completed) {
        const QString key = MsiProductDatabase::key(product.productCode);
        // Files are deleted only when the record was removed, so a failed commit leaves the
        // product registered with its files.
        if (commit([&](MsiProductDatabase::products_t& products) { products.remove(key); }, cachedFiles(product))) {
            MsiInstalledFiles::remove(package, product.properties);
            m_log.verbose(QStringLiteral("Product %1 removed.").arg(product.productCode));
        } else
            outcome = Failed;
    }
    return conclude(outcome);
}

UINT MsiSession::maintainProduct(const msiProduct_t& product, const msiPackage_t& package,
                                 const std::function<void(msiProduct_t&)>& record)
{
    if (MsiCallScript::endsEarly(m_script.result))
        return end(static_cast<UINT>(m_script.result));
    // Maintenance plays the install operation with the properties recorded at install time.
    QList<msiPlanOperation_t> operations{MsiPlan::installOperation(package, product.properties)};
    outcome_t outcome = play(package, operations, effect_t());
    if (outcome == Completed) {
        const QString key = MsiProductDatabase::key(product.productCode);
        // record edits the stored entry inside the database commit; a product no longer present is
        // left alone. No cached files are deleted here.
        const auto change = [&](MsiProductDatabase::products_t& products) {
            auto it = products.find(key);
            if (it != products.end())
                record(it.value());
        };
        if (!commit(change, QStringList()))
            outcome = Failed;
    }
    return conclude(outcome);
}

UINT MsiSession::configure(const QString& productCode, WinMsi::INSTALLSTATE state, const QString& commandLine)
{
    // Stored before begin runs, so it is set even when begin ends the call.
    m_journal.installState = state;
    QMap<QString, QString> properties;
    if (const UINT ended = begin(QStringLiteral("MsiConfigureProductEx"), productCode, commandLine, &properties))
        return ended;
    // Any state other than absent, default or local is refused before the product is looked up.
    if (state != WinMsi::INSTALLSTATE_ABSENT && state != WinMsi::INSTALLSTATE_DEFAULT
        && state != WinMsi::INSTALLSTATE_LOCAL)
        return end(ERROR_INVALID_PARAMETER);
    msiProduct_t product;
    if (const UINT ended = findProduct(productCode, &product))
        return ended;
    msiPackage_t package;
    QString source;
    if (!findPackage(product, false, &package, &source))
        return end(ERROR_INSTALL_SOURCE_ABSENT);
    if (state == WinMsi::INSTALLSTATE_ABSENT) {
        useScript(package.properties, KindRemove);
        return removeProduct(product, package);
    }
    // Default and local both repair the product and leave its record as it is.
    useScript(package.properties, KindRepair);
    return maintainProduct(product, package, [](msiProduct_t&) {});
}

UINT MsiSession::reinstall(const QString& productCode, DWORD reinstallMode)
{
    m_journal.reinstallMode = reinstallMode;
    QMap<QString, QString> properties;
    if (const UINT ended = begin(QStringLiteral("MsiReinstallProduct"), productCode, QString(), &properties))
        return ended;
    msiProduct_t product;
    if (const UINT ended = findProduct(productCode, &product))
        return ended;
    msiPackage_t package;
    QString source;
    // With the package bit set, the cached copy is skipped, so the package is read from a source
    // folder and cached again below.
    const bool recache = reinstallMode & WinMsi::REINSTALLMODE_PACKAGE;
    if (!findPackage(product, recache, &package, &source)) {
        send(WinMsi::INSTALLMESSAGE_RESOLVESOURCE, QString());
        m_log.message(WinMsi::INSTALLMESSAGE_INFO,
                      QStringLiteral("The source of %1 is not available.").arg(product.value(QStringLiteral("PackageName"))),
                      0, false);
        return end(ERROR_INSTALL_SOURCE_ABSENT);
    }
    useScript(package.properties, KindRepair);
    QString localPackage;
    // source is empty only when the cached copy matched, which can happen only without recache, so
    // a new copy always comes from a source folder.
    if (recache && !source.isEmpty()) {
        localPackage = cachePackage(source + product.value(QStringLiteral("PackageName")), QStringLiteral(".msi"));
        if (localPackage.isEmpty())
            return end(ERROR_INSTALL_FAILURE);
    }
    const QString oldLocalPackage = product.value(QStringLiteral("LocalPackage"));
    const UINT result = maintainProduct(product, package, [&](msiProduct_t& entry) {
        if (!source.isEmpty())
            entry.lastUsedSource = source;
        if (!localPackage.isEmpty())
            entry.info.insert(QStringLiteral("LocalPackage"), localPackage);
    });
    if (!localPackage.isEmpty()) {
        // When the result counts as complete, the record points at the new copy and the old cached
        // one is deleted; otherwise the new copy is deleted and the record keeps the old one.
        const bool kept = MsiCallScript::completes(static_cast<int>(result));
        QFile::remove(kept ? oldLocalPackage : localPackage);
    }
    return result;
}

UINT MsiSession::applyPatch(const QString& patchPath, const QString& commandLine)
{
    QMap<QString, QString> properties;
    msiPackage_t patch;
    if (const UINT ended = beginOnPackage(QStringLiteral("MsiApplyPatch"), patchPath, commandLine, &properties, &patch,
                                          ERROR_PATCH_PACKAGE_OPEN_FAILED))
        return ended;
    // A patch needs a patch code and at least one target product code; targets not installed are
    // ignored, and with none installed the call ends.
    const QString patchCode = MsiPackageReader::patchCode(patch);
    const QStringList targets = MsiPackageReader::patchTargets(patch);
    if (patchCode.isEmpty() || targets.isEmpty())
        return end(ERROR_PATCH_PACKAGE_INVALID);
    QList<msiProduct_t> installedTargets;
    for (const QString& code : targets) {
        msiProduct_t product;
        if (MsiProductDatabase::find(code, &product))
            installedTargets.append(product);
    }
    if (installedTargets.isEmpty())
        return end(ERROR_PATCH_TARGET_NOT_FOUND);

    // The stream plays for the first target; the patch is recorded on each.
    const msiProduct_t& product = installedTargets.first();
    setProduct(product);
    msiPackage_t package;
    QString source;
    if (!findPackage(product, false, &package, &source))
        return end(ERROR_INSTALL_SOURCE_ABSENT);
    useScript(patch.properties, KindPatch);
    // The cached copy is deleted again on every path below that doesn't complete.
    const QString localPatch = cachePackage(patchPath, QStringLiteral(".msp"));
    if (localPatch.isEmpty())
        return end(ERROR_INSTALL_FAILURE);
    // When the patch sets this property, each target's VersionString takes its value in the commit
    // below.
    const QString newVersion = patch.property(QStringLiteral("STANDIN_PRODUCTVERSION"));
    const msiAppliedPatch_t applied{patchCode, patch.property(QStringLiteral("DisplayName")), localPatch};
    QStringList targetKeys;
    for (const msiProduct_t& target : installedTargets)
        targetKeys.append(MsiProductDatabase::key(target.productCode));

    if (MsiCallScript::endsEarly(m_script.result)) {
        QFile::remove(localPatch);
        return end(static_cast<UINT>(m_script.result));
    }
    QList<msiPlanOperation_t> operations{MsiPlan::installOperation(package, product.properties)};
    outcome_t outcome = play(package, operations, effect_t());
    if (outcome == Completed) {
        const auto change = [&](MsiProductDatabase::products_t& products) {
            for (const QString& key : targetKeys) {
                auto it = products.find(key);
                if (it == products.end())
                    continue;
                // A patch already recorded under the same code, in any letter case, isn't added
                // twice, but the version is still updated.
                bool present = false;
                for (const msiAppliedPatch_t& existing : it->patches)
                    present = present || sameText(existing.patchCode, patchCode);
                if (!present)
                    it->patches.append(applied);
                if (!newVersion.isEmpty())
                    it->info.insert(QStringLiteral("VersionString"), newVersion);
            }
        };
        if (commit(change, QStringList()))
            m_log.verbose(QStringLiteral("Patch %1 applied.").arg(patchCode));
        else
            outcome = Failed;
    }
    if (outcome != Completed)
        QFile::remove(localPatch);
    return conclude(outcome);
}
